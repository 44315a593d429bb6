#pragma once

#include "xml/parse/XmlValidationService.h"

#include <string_view>

namespace efs1::xml::engine::process::parsingByFormat {

// First step of the per-format reading run: the report checked against its schema set. Any failure
// of the check ends in common::exception::XsdDocumentException
// "Документ c process_id=<processId> содержит ошибки в XSD схеме." (Latin "c"); the schema
// problems themselves are not carried.
void checkDocumentSchema(const ::xml::parse::XmlValidationService& validationService, std::string_view document,
                         std::string_view processId);

}  // namespace efs1::xml::engine::process::parsingByFormat
