#include "xml/parse/XmlInputSafety.h"

#include "xml/parse/XercesText.h"

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/DeclHandler.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <string>

namespace xml::parse {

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
        throw xercesc::SAXException(fromUtf8(text).c_str());
    }
};

// Entity declarations are refused as they are read: no report declares an entity, and the
// text of an internal one, referenced many times over, would expand without bound.
class RefusingDeclHandler final : public xercesc::DeclHandler {
public:
    void elementDecl(const XMLCh*, const XMLCh*) override {}
    void attributeDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
    void internalEntityDecl(const XMLCh* name, const XMLCh*) override { refuse(name); }
    void externalEntityDecl(const XMLCh* name, const XMLCh*, const XMLCh*) override { refuse(name); }

private:
    [[noreturn]] static void refuse(const XMLCh* name) {
        throw xercesc::SAXException(fromUtf8("Объявление сущности в документе не допускается: " + toUtf8(name)).c_str());
    }
};

// Counts open elements of the parse on this thread and refuses a document nested deeper than
// the bound before the scanner's per-tag work, which grows with the depth, adds up.
class DepthGuard final : public ScannerEventListener {
public:
    void startDocument() override { depth_ = 0; }
    void resetDocument() override { depth_ = 0; }
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool isEmpty,
                      const bool) override {
        if (depth_ + 1 > kMaxElementDepth)
            throw xercesc::SAXException(
                fromUtf8("Превышена допустимая глубина вложенности элементов: " + std::to_string(kMaxElementDepth))
                    .c_str());
        if (!isEmpty) ++depth_;
    }
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {
        if (depth_ > 0) --depth_;
    }

private:
    static thread_local std::size_t depth_;
};

thread_local std::size_t DepthGuard::depth_ = 0;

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
    static DepthGuard depth;
    reader.installAdvDocHandler(&depth);
}

}  // namespace xml::parse
