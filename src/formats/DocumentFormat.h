#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mirt::formats {

// The supported report formats, in ordinal order; what each one is stands in its row of FormatTable.h.
enum class DocumentFormat {
    FORMAT_2022_09_22,
    FORMAT_2023_04_03,
    FORMAT_2024_01_01_AF_VGN,
    FORMAT_2024_01_01_AF_2,
    FORMAT_2026_01_01,
    FORMAT_2026_06_01,
};

inline constexpr std::array<DocumentFormat, 6> kDocumentFormats{
    DocumentFormat::FORMAT_2022_09_22,      DocumentFormat::FORMAT_2023_04_03, DocumentFormat::FORMAT_2024_01_01_AF_VGN,
    DocumentFormat::FORMAT_2024_01_01_AF_2, DocumentFormat::FORMAT_2026_01_01, DocumentFormat::FORMAT_2026_06_01};

// The format code recognition produces: root name, "/", namespace date ("ЭДКДЛ/2026-01-01").
std::string_view format(DocumentFormat documentFormat);

// The constant's name ("FORMAT_2026_01_01").
std::string_view name(DocumentFormat documentFormat);

// The format whose code equals the text exactly (letter case counts).
std::optional<DocumentFormat> documentFormatOf(std::string_view code);

// The format of a report whose root element has this local name in this namespace: the format's
// root element, in a namespace ending with the format's path, whatever its base.
std::optional<DocumentFormat> formatOfRoot(std::string_view localName, std::string_view namespaceUri);

}  // namespace mirt::formats
