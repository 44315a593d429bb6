#pragma once

#include "report/ElementPathTable.h"
#include "report/ElementPositions.h"
#include "xml/ReportPasses.h"

#include <functional>
#include <memory>
#include <string_view>

namespace mirt::report {

// One pass over the report: for every element whose path key the table holds, in document
// order, its position (number from 1, parent record's number, table node, line of the end of
// its start tag, position in the innermost repeated block, the interned step it adds to its
// parent record's path). Memory grows with the nesting depth only. Failures of the document
// become XmlDocumentUnmarshalException "Ошибка чтения метаданных xml документа".
void walkElementMetadata(std::string_view document, const ElementPathTable& table,
                         const std::function<void(ElementPosition&&)>& sink);

// The same walk as one pass of a shared parse; it ends in the failure the walk would throw.
std::unique_ptr<::mirt::xml::ReportPass> elementMetadataPass(const ElementPathTable& table,
                                                             std::function<void(ElementPosition&&)> sink);

}  // namespace mirt::report
