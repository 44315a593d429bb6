/*
 * Answers every question about a format from the format table, so the table is the only place
 * where codes, names and roots are kept. Both searches return the first matching row, or nothing
 * when none fits.
 */
#include "formats/DocumentFormat.h"

#include "formats/FormatTable.h"

namespace mirt::formats {

std::string_view format(DocumentFormat documentFormat) { return formatRow(documentFormat).code; }

std::string_view name(DocumentFormat documentFormat) { return formatRow(documentFormat).name; }

std::optional<DocumentFormat> documentFormatOf(std::string_view code) {
    for (const FormatRow& row : kFormatTable) {
        if (row.code == code) return row.format;
    }
    return std::nullopt;
}

std::optional<DocumentFormat> formatOfRoot(std::string_view localName, std::string_view namespaceUri) {
    for (const FormatRow& row : kFormatTable) {
        if (row.rootElement == localName && namespaceUri.ends_with(row.namespacePath)) return row.format;
    }
    return std::nullopt;
}

}  // namespace mirt::formats
