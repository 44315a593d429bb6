#include "xml/parse/XmlInputSafety.h"

#include "xml/parse/XercesText.h"

#include <xercesc/sax/SAXException.hpp>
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
}

}  // namespace xml::parse
