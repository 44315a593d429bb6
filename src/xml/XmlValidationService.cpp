#include "xml/XmlValidationService.h"

#include "xml/ReportPasses.h"

namespace mirt::xml {

void XmlValidationService::validate(std::string_view document, xercesc::DefaultHandler& reading) const {
    try {
        parseReport(document, reading);
    } catch (...) {
        // the reading keeps its own failure; the check reads on
    }
    validate(document);
}

}  // namespace mirt::xml
