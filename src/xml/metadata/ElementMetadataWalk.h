#pragma once

#include "xml/metadata/ElementPathTable.h"
#include "xml/metadata/register/dto/XmlElementMetadataDto.h"
#include "xml/parse/ReportPasses.h"

#include <functional>
#include <memory>
#include <string_view>

namespace xml::metadata {

// Document type code of EFS-1 in the stored metadata.
inline constexpr std::int32_t kEfs1DocumentType = 11;

// One pass over the report: for every element whose path key the table holds, in document
// order, a stored-form record (documentType 11, idInDocument from 1, parentId, attribute name,
// position in the innermost repeated block, line of the end of its start tag, local name, the
// interned step it adds to its parent record's path); aggregateId and the parent link are left
// for the caller. Names are interned. Memory grows with the nesting depth only. Failures of the document become
// XmlDocumentUnmarshalException "Ошибка чтения метаданных xml документа".
void walkElementMetadata(std::string_view document, const ElementPathTable& table,
                         const std::function<void(register_::dto::XmlElementMetadataDto&&)>& sink);

// The same walk as one pass of a shared parse; it ends in the failure the walk would throw.
std::unique_ptr<::xml::parse::ReportPass> elementMetadataPass(
    const ElementPathTable& table, std::function<void(register_::dto::XmlElementMetadataDto&&)> sink);

}  // namespace xml::metadata
