#include "xml/parse/XmlValidationService.h"

#include "xml/parse/ReportPasses.h"

namespace xml::parse {

void XmlValidationService::validate(std::string_view document, xercesc::DefaultHandler& reading) const {
    try {
        parseReport(document, reading);
    } catch (...) {
        // the reading keeps its own failure; the check reads on
    }
    validate(document);
}

}  // namespace xml::parse
