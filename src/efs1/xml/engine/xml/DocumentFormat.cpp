/*
 * Answers a format's code and name from its row of the format table, and finds a format by
 * scanning that table for the first exact code match.
 */
#include "efs1/xml/engine/xml/DocumentFormat.h"

#include "efs1/xml/engine/xml/FormatTable.h"

namespace efs1::xml::engine::xml {

std::string_view format(DocumentFormat documentFormat) { return formatRow(documentFormat).code; }

std::string_view name(DocumentFormat documentFormat) { return formatRow(documentFormat).name; }

std::optional<DocumentFormat> documentFormatOf(std::string_view code) {
    for (const FormatRow& row : kFormatTable) {
        if (row.code == code) return row.format;
    }
    return std::nullopt;
}

}  // namespace efs1::xml::engine::xml
