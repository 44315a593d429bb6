/*
 * Runs the schema validation of a report and replaces a standard exception it throws with one
 * document exception that names the process.
 */
#include "efs1/xml/engine/process/parsingByFormat/SchemaCheckStep.h"

#include "common/exception/XsdDocumentException.h"

#include <exception>
#include <string>

namespace efs1::xml::engine::process::parsingByFormat {

void checkDocumentSchema(const ::xml::parse::XmlValidationService& validationService, std::string_view document,
                         std::string_view processId) {
    try {
        validationService.validate(document);
    } catch (const std::exception&) {
        // The id is copied into a std::string because + cannot join a literal and a string_view.
        throw common::exception::XsdDocumentException("Документ c process_id=" + std::string(processId) +
                                                      " содержит ошибки в XSD схеме.");
    }
}

}  // namespace efs1::xml::engine::process::parsingByFormat
