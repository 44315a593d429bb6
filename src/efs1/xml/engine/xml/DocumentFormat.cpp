#include "efs1/xml/engine/xml/DocumentFormat.h"

#include <cstddef>

namespace efs1::xml::engine::xml {

namespace {
struct Row {
    std::string_view name;
    std::string_view format;
};

constexpr Row kRows[] = {
    {"FORMAT_2022_09_22", "ЭДЗМТ/2022-09-22"},
    {"FORMAT_2023_04_03", "ЭДКДЛ/2023-04-03"},
    {"FORMAT_2024_01_01_AF_VGN", "ЭДКДЛ/2024-01-01"},
    {"FORMAT_2024_01_01_AF_2", "ЭДЗМТ/2024-01-01"},
    {"FORMAT_2026_01_01", "ЭДКДЛ/2026-01-01"},
    {"FORMAT_2026_06_01", "ЭДКДЛ/2026-06-01"},
};
static_assert(std::size(kRows) == kDocumentFormats.size());
}  // namespace

std::string_view format(DocumentFormat documentFormat) { return kRows[static_cast<std::size_t>(documentFormat)].format; }

std::string_view name(DocumentFormat documentFormat) { return kRows[static_cast<std::size_t>(documentFormat)].name; }

std::optional<DocumentFormat> documentFormatOf(std::string_view code) {
    for (DocumentFormat f : kDocumentFormats) {
        if (format(f) == code) return f;
    }
    return std::nullopt;
}

}  // namespace efs1::xml::engine::xml
