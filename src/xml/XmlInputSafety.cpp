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
    // Begins a document's count again.
    void begin() {
        declarations_ = 0;
        attributes_.clear();
    }

    void elementDecl(const XMLCh*, const XMLCh* model) override { countDeclarations(1 + namesOf(model)); }
    void attributeDecl(const XMLCh* element, const XMLCh* attribute, const XMLCh*, const XMLCh*,
                       const XMLCh* value) override {
        if (value != nullptr)
            refuse("Объявление атрибута со значением по умолчанию в документе не допускается: " + toUtf8(element) +
                   "/" + toUtf8(attribute));
        countDeclarations();
        if (++attributes_[element] > kMaxDeclaredAttributes)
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
    // Counts a declaration of the document type, or as many as `count`, and refuses past the bound.
    void countDeclarations(std::size_t count = 1) {
        if ((declarations_ += count) > kMaxDocumentTypeDeclarations)
            refuse("Превышено допустимое число объявлений в объявлении типа документа: " +
                   std::to_string(kMaxDocumentTypeDeclarations));
    }
    [[noreturn]] static void refuseEntity(const XMLCh* name) {
        refuse("Объявление сущности в документе не допускается: " + toUtf8(name));
    }

    std::size_t declarations_ = 0;
    std::unordered_map<std::u16string, std::size_t> attributes_;  // declared, by the element's name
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

// A name of elements as a parse gives it: the scanner's declaration and the prefix, as one number
// where the prefix has at most four units, or the number of a longer one with kLongPrefix.
struct ElementName {
    const void* element = nullptr;
    std::uint64_t prefix = 0;
    bool operator==(const ElementName&) const = default;
};
inline constexpr std::uint64_t kLongPrefix = std::uint64_t{1} << 63;

// The names of elements met, up to one more than the bound, in a table of open addressing: one
// look at the first slot finds a name met before, as most start tags do.
class NamesMet {
public:
    // Whether the name was met before (it is now).
    bool met(const ElementName& name) {
        const std::size_t slot = slotOf(name);
        return slots_[slot] == name ? true : metFurther(name, slot);
    }
    std::size_t size() const { return count_; }
    void clear() {
        if (count_ != 0) slots_.fill({});
        count_ = 0;
    }

private:
    static constexpr unsigned kSlotBits = 12;
    static_assert((std::size_t{1} << kSlotBits) > 2 * (kMaxElementNames + 1));

    static std::size_t slotOf(const ElementName& name) {
        return ((reinterpret_cast<std::uintptr_t>(name.element) >> 4) ^ name.prefix) * 0x9E3779B97F4A7C15ull >>
               (64 - kSlotBits);
    }
    [[gnu::noinline]] bool metFurther(const ElementName& name, std::size_t slot) {
        for (;; slot = (slot + 1) % slots_.size()) {
            if (slots_[slot] == name) return true;
            if (slots_[slot].element != nullptr) continue;
            slots_[slot] = name;
            ++count_;
            return false;
        }
    }

    std::array<ElementName, std::size_t{1} << kSlotBits> slots_{};
    std::size_t count_ = 0;
};

// Counts open elements, the namespace declarations in scope and the names of elements of the parse
// on this thread and refuses a document nested deeper, an element with more attributes or with
// more declarations in scope, or elements of more distinct names than the bounds, before the
// scanner's per-tag work, which grows with the depth, with the declarations in scope and with the
// names it keeps, adds up. An element's attributes reach it only once the scanner has read them
// all: the bytes of a report are checked before its parse (tagBoundsRefusal).
//
// A name is a declaration the scanner keeps with the prefix it is written with. The scanners of a
// parse without the schema keep one declaration for each name as written; the schema check's keeps
// one for each local name in its namespace and scope, whatever its prefix: so the schema check
// counts at least as many names as any other parse of the document, and a document the bound
// refuses anywhere the schema check refuses too. Each way of checking a report refuses it alike.
class BoundsGuard final : public ScannerEventListener {
public:
    explicit BoundsGuard(RefusingDeclHandler& declarations) : declarations_(declarations) {}

    void startDocument() override { begin(); }
    void resetDocument() override { begin(); }
    void startElement(const xercesc::XMLElementDecl& element, const unsigned int, const XMLCh* const prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool) override {
        State& state = state_;
        if (state.depth + 1 > kMaxElementDepth) refuseDepth();
        const ElementName name{&element, packed(prefix)};
        if (name.prefix == kLongPrefix || !state.names.met(name)) countName(name, prefix, state);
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
    // The prefix as one number, or kLongPrefix for one of more than four units.
    static std::uint64_t packed(const XMLCh* prefix) {
        std::uint64_t value = 0;
        for (unsigned i = 0; prefix != nullptr && prefix[i] != 0; ++i) {
            if (i == 4) return kLongPrefix;
            value |= std::uint64_t{prefix[i]} << (16 * i);
        }
        return value;
    }

    struct State {
        std::size_t depth = 0;    // open elements
        std::size_t inScope = 0;  // their namespace declarations
        // the declarations of the open element at each depth, outermost first; none elsewhere
        std::array<std::size_t, kMaxElementDepth> declared{};
        NamesMet names;
    };

    [[noreturn, gnu::noinline, gnu::cold]] static void refuseDepth() {
        refuse("Превышена допустимая глубина вложенности элементов: " + std::to_string(kMaxElementDepth));
    }

    // Counts a name met the first time (one of a long prefix by that prefix's number), and refuses
    // past the bound.
    [[gnu::noinline]] void countName(ElementName name, const XMLCh* prefix, State& state) {
        if (name.prefix == kLongPrefix) {
            std::vector<std::u16string>& prefixes = longPrefixes_;
            const auto found = std::find(prefixes.begin(), prefixes.end(), std::u16string_view(prefix));
            name.prefix |= static_cast<std::uint64_t>(found - prefixes.begin());
            if (found == prefixes.end()) prefixes.emplace_back(prefix);
            if (state.names.met(name)) return;
        }
        if (state.names.size() > kMaxElementNames)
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

    void begin() {
        state_.depth = state_.inScope = 0;
        state_.declared.fill(0);
        state_.names.clear();
        longPrefixes_.clear();
        declarations_.begin();
    }

    RefusingDeclHandler& declarations_;
    State state_;
    // the prefixes of more than four units the parse has met, each by its number
    std::vector<std::u16string> longPrefixes_;
};

// What the bounds of one parser's parses count.
class Safety final : public InputSafety {
public:
    RefusingDeclHandler declarations;
    BoundsGuard bounds{declarations};
};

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

std::unique_ptr<InputSafety> applyInputSafety(xercesc::SAX2XMLReaderImpl& reader) {
    using xercesc::XMLUni;
    reader.setXMLEntityResolver(&refusingEntityResolver());
    // a resolver's "no answer" never falls back to opening the location itself
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // xsi:schemaLocation and xsi:noNamespaceSchemaLocation of the document are not followed
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(XMLUni::fgXercesSkipDTDValidation, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &securityManager());
    auto safety = std::make_unique<Safety>();
    reader.setDeclarationHandler(&safety->declarations);
    reader.setDTDHandler(&safety->declarations);
    reader.installAdvDocHandler(&safety->bounds);
    return safety;
}

}  // namespace mirt::xml
