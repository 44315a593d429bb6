#include "xml/XmlInputSafety.h"

#include "xml/XercesText.h"

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax/DTDHandler.hpp>
#include <xercesc/sax2/DeclHandler.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace mirt::xml {

namespace {

class RefusingEntityResolver final : public xercesc::XMLEntityResolver {
public:
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override {
        std::string text = "Внешний ресурс не загружается: ";
        if (resource != nullptr) {
            text += toUtf8(resource->getSystemId());
            if (resource->getPublicId() != nullptr && *resource->getPublicId() != 0) {
                text += " (" + toUtf8(resource->getPublicId()) + ")";
            }
        }
        throw InputRefusal(fromUtf8(text).c_str());
    }
};

[[noreturn]] void refuse(const std::string& reason) { throw InputRefusal(fromUtf8(reason).c_str()); }

// What the parse on this thread has met of a document type: its declarations, and the attributes
// declared for each element. Begun again with each document (BoundsGuard).
struct DocumentTypeTally {
    std::size_t declarations = 0;
    std::unordered_map<std::u16string, std::size_t> attributes;  // by the element's name
};
thread_local DocumentTypeTally documentTypeTally;

// Counts a declaration of the document type, or as many as `count`, and refuses past the bound.
void countDeclarations(std::size_t count = 1) {
    if ((documentTypeTally.declarations += count) > kMaxDocumentTypeDeclarations)
        refuse("Превышено допустимое число объявлений в объявлении типа документа: " +
               std::to_string(kMaxDocumentTypeDeclarations));
}

// The names of elements a content model gives, as the parser formats it: "(a|b,c)*" gives three,
// "EMPTY", "ANY" and "(#PCDATA)" none.
std::size_t namesOf(const XMLCh* model) {
    if (!model) return 0;
    const std::u16string_view text(model);
    if (text == u"EMPTY" || text == u"ANY") return 0;
    std::size_t names = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(u"()|,*+? \t\r\n", at), text.size());
        if (end > at && text[at] != u'#') ++names;
        at = end == at ? at + 1 : end;
    }
    return names;
}

// Entity declarations and attribute declarations with a default or fixed value are refused as
// they are read: no report declares either, the text of an internal entity, referenced many times
// over, would expand without bound, and a default value is added to every element of its name,
// so that a few hundred of them multiply the attributes of a file many times over. A declaration
// of an attribute without a value (#IMPLIED, #REQUIRED) adds nothing to a document's elements and
// is read, up to kMaxDeclaredAttributes of them for one element, and so are the declarations of
// elements and notations, up to kMaxDocumentTypeDeclarations of all kinds (each name of a content
// model counts, as the parser keeps a declaration of each).
class RefusingDeclHandler final : public xercesc::DeclHandler, public xercesc::DTDHandler {
public:
    void elementDecl(const XMLCh*, const XMLCh* model) override { countDeclarations(1 + namesOf(model)); }
    void attributeDecl(const XMLCh* element, const XMLCh* attribute, const XMLCh*, const XMLCh*,
                       const XMLCh* value) override {
        if (value != nullptr)
            refuse("Объявление атрибута со значением по умолчанию в документе не допускается: " + toUtf8(element) +
                   "/" + toUtf8(attribute));
        countDeclarations();
        if (++documentTypeTally.attributes[element] > kMaxDeclaredAttributes)
            refuse("Превышено допустимое число объявленных атрибутов элемента " + toUtf8(element) + ": " +
                   std::to_string(kMaxDeclaredAttributes));
    }
    void internalEntityDecl(const XMLCh* name, const XMLCh*) override { refuseEntity(name); }
    void externalEntityDecl(const XMLCh* name, const XMLCh*, const XMLCh*) override { refuseEntity(name); }
    void notationDecl(const XMLCh*, const XMLCh*, const XMLCh*) override { countDeclarations(); }
    void unparsedEntityDecl(const XMLCh* name, const XMLCh*, const XMLCh*, const XMLCh*) override {
        refuseEntity(name);
    }
    void resetDocType() override {}

private:
    [[noreturn]] static void refuseEntity(const XMLCh* name) {
        refuse("Объявление сущности в документе не допускается: " + toUtf8(name));
    }
};

std::string tooManyAttributes() {
    return "Превышено допустимое число атрибутов элемента: " + std::to_string(kMaxElementAttributes);
}

std::string tooManyDeclarations() {
    return "Превышено допустимое число объявлений пространств имён: " + std::to_string(kMaxNamespaceDeclarations);
}

bool declaresNamespace(std::u16string_view name) {
    return name.starts_with(u"xmlns") && (name.size() == 5 || name[5] == u':');
}

// Counts open elements, the namespace declarations in scope and the names of elements of the parse
// on this thread and refuses a document nested deeper, an element with more attributes or with
// more declarations in scope, or elements of more distinct names than the bounds, before the
// scanner's per-tag work, which grows with the depth, with the declarations in scope and with the
// names it keeps, adds up. An element's attributes reach it only once the scanner has read them
// all: the bytes of a report are checked before its parse (tagBoundsRefusal).
//
// A name is the scanner's declaration of the element and the prefix it is written with: whether a
// scanner keeps a declaration for each name as written (the well-formedness scanner, the one of a
// parse without the schema) or for each local name in its namespace (the schema check), every parse
// of a document counts at least as many names as the first kind and the schema check at least as
// many as every parse, so that a document the bound refuses anywhere the schema check refuses too:
// each way of checking a report refuses it alike.
class BoundsGuard final : public ScannerEventListener {
public:
    void startDocument() override { begin(); }
    void resetDocument() override { begin(); }
    void startElement(const xercesc::XMLElementDecl& element, const unsigned int, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool) override {
        State& state = state_;
        if (state.depth + 1 > kMaxElementDepth)
            refuse("Превышена допустимая глубина вложенности элементов: " + std::to_string(kMaxElementDepth));
        const std::uint64_t written = packed(prefix);
        const auto address = reinterpret_cast<std::uintptr_t>(&element);
        Name& recent = state.recentNames[(address >> 4 ^ address >> 13 ^ written) % kRecentNames];
        if (recent.element != &element || recent.prefix != written || written == kUnpacked)
            countName(element, prefix, written, recent, state);
        if (count != 0) countAttributes(attributes, count, isEmpty, state);
        if (!isEmpty) ++state.depth;
    }
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {
        State& state = state_;
        if (state.depth == 0) return;
        std::size_t& declared = state.declared[--state.depth];
        if (declared != 0) state.inScope -= std::exchange(declared, 0);
    }

private:
    // A prefix of at most three units as one number (its units and its length); kUnpacked for a
    // longer one.
    static constexpr std::uint64_t kUnpacked = ~std::uint64_t{0};
    static std::uint64_t packed(const XMLCh* prefix) {
        if (prefix == nullptr) return 0;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < 3; ++i) {
            if (prefix[i] == 0) return value | std::uint64_t{i} << 48;
            value |= std::uint64_t{prefix[i]} << (16 * i);
        }
        return prefix[3] == 0 ? value | std::uint64_t{3} << 48 : kUnpacked;
    }

    // A name of elements met last where its declaration and prefix fall: most start tags of a
    // report find theirs there.
    struct Name {
        const xercesc::XMLElementDecl* element = nullptr;
        std::uint64_t prefix = 0;  // packed
    };
    static constexpr std::size_t kRecentNames = 2048;
    // Every name of elements met: the declaration's address and the prefix.
    struct NameKey {
        const void* element;
        std::u16string prefix;
        bool operator==(const NameKey&) const = default;
    };
    struct NameHash {
        std::size_t operator()(const NameKey& key) const {
            return std::hash<const void*>()(key.element) ^ std::hash<std::u16string>()(key.prefix);
        }
    };

    struct State {
        std::size_t depth = 0;    // open elements
        std::size_t inScope = 0;  // their namespace declarations
        // the declarations of the open element at each depth, outermost first; none elsewhere
        std::array<std::size_t, kMaxElementDepth> declared{};
        std::array<Name, kRecentNames> recentNames{};
        std::unordered_set<NameKey, NameHash> names;
    };

    // Counts a name not met last where it falls (or of a long prefix), and refuses past the bound.
    [[gnu::noinline]] static void countName(const xercesc::XMLElementDecl& element, const XMLCh* prefix,
                                            std::uint64_t written, Name& recent, State& state) {
        recent = {&element, written};
        if (state.names.insert(NameKey{&element, prefix ? std::u16string(prefix) : std::u16string()}).second &&
            state.names.size() > kMaxElementNames)
            refuse("Превышено допустимое число различных имён элементов: " + std::to_string(kMaxElementNames));
    }

    // Refuses an element past the bounds and puts its namespace declarations in scope until its
    // end. As the document spells them: a document type's defaults are no attributes of its bytes.
    // Out of line: most elements of a report have no attributes, and their start costs no more.
    [[gnu::noinline]] static void countAttributes(const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                                  XMLSize_t count, bool isEmpty, State& state) {
        std::size_t given = 0, declared = 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
            if (!attribute.getSpecified()) continue;
            ++given;
            if (declaresNamespace(std::u16string_view(attribute.getQName()))) ++declared;
        }
        if (given > kMaxElementAttributes) refuse(tooManyAttributes());
        if (state.inScope + declared > kMaxNamespaceDeclarations) refuse(tooManyDeclarations());
        if (isEmpty) return;
        state.declared[state.depth] = declared;
        state.inScope += declared;
    }

    static void begin() {
        state_ = {};
        documentTypeTally = {};
    }

    static thread_local State state_;
};

thread_local BoundsGuard::State BoundsGuard::state_;

class BoundedSecurityManager final : public xercesc::SecurityManager {
public:
    BoundedSecurityManager() { setEntityExpansionLimit(kEntityExpansionLimit); }
};

xercesc::SecurityManager& securityManager() {
    static BoundedSecurityManager manager;
    return manager;
}

}  // namespace

xercesc::XMLEntityResolver& refusingEntityResolver() {
    static RefusingEntityResolver resolver;
    return resolver;
}

void applyInputSafety(xercesc::SAX2XMLReaderImpl& reader) {
    using xercesc::XMLUni;
    reader.setXMLEntityResolver(&refusingEntityResolver());
    // a resolver's "no answer" never falls back to opening the location itself
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // xsi:schemaLocation and xsi:noNamespaceSchemaLocation of the document are not followed
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesSkipDTDValidation, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager());
    static RefusingDeclHandler declarations;
    reader.setDeclarationHandler(&declarations);
    reader.setDTDHandler(&declarations);
    static BoundsGuard bounds;
    reader.installAdvDocHandler(&bounds);
}

}  // namespace mirt::xml
