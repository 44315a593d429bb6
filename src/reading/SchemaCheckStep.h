#pragma once

#include "xml/XmlValidationService.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace mirt::reading {

// What a document that is no well-formed report of a known format is refused with (an
// XmlDocumentException), the reason nested in it.
inline constexpr std::string_view kUnknownFormat = "Данный формат неизвестен или не поддерживается: ";

// Refuses a document that cannot be read as a report: XmlDocumentException kUnknownFormat over
// "Ошибка разбора документа: <reason>".
[[noreturn]] void refuseUnreadable(std::string_view reason);

// Schema problems logged one line each, those the check keeps; the rest are counted.
inline constexpr std::size_t kLoggedParserErrors = ::mirt::xml::kKeptValidationErrors;

// Logs why a document failed to read or to validate: the count of schema problems and the first
// kLoggedParserErrors of them (line, column, element path, message), or the reason of a failed parse.
void logParserErrors(std::string_view processId, const std::exception& failure);

// First step of the per-format reading run: the report checked against its schema set. Any failure
// of the check ends in mirt::values::XsdDocumentException
// "Документ c process_id=<processId> содержит ошибки в XSD схеме." (Latin "c") over the failure
// of the check; the parser's problems are logged at WARN (logParserErrors), not carried into
// the protocol. A document the input's safety refuses (xml::InputRefusedException), which the
// recognition of the format refuses alike where it reads that far, ends in
// mirt::values::XmlDocumentException kUnknownFormat over "Ошибка разбора документа: <why>".
void checkDocumentSchema(const ::mirt::xml::XmlValidationService& validationService, std::string_view document,
                         std::string_view processId);

// The same over a check made elsewhere: `validate` returns or throws what the service's validate did.
void checkDocumentSchema(const std::function<void()>& validate, std::string_view processId);

}  // namespace mirt::reading
