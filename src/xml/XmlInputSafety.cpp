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
#include <string_view>
#include <unordered_map>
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

// The names a content model gives, as the parser formats it: "(a|b,c)*", "EMPTY", "ANY".
std::size_t namesOf(const XMLCh* model) {
    std::size_t names = 0;
    bool inName = false;
    for (const XMLCh* c = model; c && *c; ++c) {
        const bool nameChar = std::u16string_view(u"()|,*+? \t\r\n").find(*c) == std::u16string_view::npos;
        if (nameChar && !inName) ++names;
        inName = nameChar;
    }
    return names;
}

// Entity declarations and attribute declarations with a default or fixed value are refused as
// they are read: no report declares either, the text of an internal entity, referenced many times
// over, would expand without bound, and a default value is added to every element of its name,
// so that a few hundred of them multiply the attributes of a file many times over. A declaration
// of an attribute without a value (#IMPLIED, #REQUIRED) adds nothing to a document's elements and
// is read, up to kMaxElementAttributes of them for one element, and so are the declarations of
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
        if (++documentTypeTally.attributes[element] > kMaxElementAttributes)
            refuse("Превышено допустимое число объявленных атрибутов элемента: " + toUtf8(element) + ": " +
                   std::to_string(kMaxElementAttributes));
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

// Counts open elements, the namespace declarations in scope and the undeclared elements of the
// parse on this thread and refuses a document nested deeper, an element with more attributes or
// with more declarations in scope, or more elements of distinct names that no grammar declares
// than the bounds, before the scanner's per-tag work, which grows with the depth, with the
// declarations in scope and with the undeclared elements, adds up. An element's attributes reach
// it only once the scanner has read them all: the bytes of a report are checked before its parse
// (tagBoundsRefusal).
class BoundsGuard final : public ScannerEventListener {
public:
    void startDocument() override { begin(); }
    void resetDocument() override { begin(); }
    void startElement(const xercesc::XMLElementDecl& element, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, const XMLSize_t count,
                      const bool isEmpty, const bool) override {
        State& state = state_;
        if (state.depth + 1 > kMaxElementDepth)
            refuse("Превышена допустимая глубина вложенности элементов: " + std::to_string(kMaxElementDepth));
        // the scanner numbers the declarations it keeps of undeclared elements as it makes them
        if (!element.isDeclared() && element.getId() > state.lastUndeclared) countUndeclared(element, state);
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
    struct State {
        std::size_t depth = 0;         // open elements
        std::size_t inScope = 0;       // their namespace declarations
        std::size_t undeclared = 0;    // declarations of undeclared elements the scanner made
        XMLSize_t lastUndeclared = 0;  // the number of the last of them
        // the declarations of the open element at each depth, outermost first; none elsewhere
        std::array<std::size_t, kMaxElementDepth> declared{};
    };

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

    [[gnu::noinline]] static void countUndeclared(const xercesc::XMLElementDecl& element, State& state) {
        state.lastUndeclared = element.getId();
        if (++state.undeclared > kMaxUndeclaredElements)
            refuse("Превышено допустимое число различных необъявленных элементов: " +
                   std::to_string(kMaxUndeclaredElements));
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
