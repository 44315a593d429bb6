#pragma once

// The report formats, one constant row each. Recognition, the schema sets, the reading services
// and their wiring are derived from these rows. A format is added by its schema files, the
// generated packages of its records, its reading traits (f<version>/) and its row here.

#include "formats/FormatReading.h"
#include "formats/DocumentFormat.h"
#include "formats/FormatReading2022.h"
#include "formats/FormatReading2023.h"
#include "formats/FormatReading2024Af2.h"
#include "formats/FormatReading2024.h"
#include "formats/FormatReading2026.h"
#include "formats/FormatReading2026_06_01.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace mirt::formats {

// The form of the protocol a report of the format gets: the ЭДКДЛ form, or the AF-2 form of the
// ЭДЗМТ reports (the header's isAf2Format).
enum class ProtocolVariant { EDKDL, AF_2 };

struct FormatRow {
    DocumentFormat format;
    std::string_view name;           // the constant's name, "FORMAT_2026_01_01"
    std::string_view code;           // what recognition yields: root element, "/", namespace date
    std::string_view formatVersion;  // the format text of the header, "2026-01-01"
    std::string_view rootElement;    // "ЭДКДЛ" or "ЭДЗМТ"
    std::string_view namespacePath;  // the document namespace after its base, "/ЕФС-1/2026-01-01"
    ProtocolVariant protocolVariant;
    std::string_view schemaSet;  // the name of its schema set, "FORMAT_2026"
    // Imported schemas before the schemas importing them; compiled into one grammar.
    std::span<const std::string_view> schemaResources;
    // The readers over the format's generated records and its mapper family; null until built.
    const formats::FormatReading& (*reading)();
    // Schemas, records and readers are built in: the format is checked (else it is only recognised).
    bool available;
};

namespace schema_sets {
inline constexpr std::string_view k2022[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",        "schema/xsd/common/ut/UnifiedTypes_2017-08-21.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2022-07-14.xsd", "schema/xsd/common/af/TypeAF_2017-08-21.xsd",
    "schema/xsd/common/af/TypeAF_2018-12-07.xsd",       "schema/xsd/common/vs/TypeVS_2017-10-23.xsd",
    "schema/xsd/efs1/types/TipyiEFS_2022-09-22.xsd",    "schema/xsd/efs1/EFS-1_2022-09-22.xsd",
};
inline constexpr std::string_view k2023[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",
    "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2023-04-03.xsd",
    "schema/xsd/common/af/TypeAF_2023-04-03.xsd",
    "schema/xsd/common/vs/TypeVS_2023-04-03.xsd",
    "schema/xsd/efs1/types/TipyiEFS_2023-04-03.xsd",
    "schema/xsd/efs1/EFS-1_2023-04-03.xsd",
};
inline constexpr std::string_view k2024[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",        "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2023-04-03.xsd", "schema/xsd/common/af/TypeAF_2023-04-03.xsd",
    "schema/xsd/common/vs/TypeVS_2023-04-03.xsd",       "schema/xsd/efs1/types/TipyiEFS_2024-01-01.xsd",
    "schema/xsd/efs1/EFS-1_2024-01-01_AF-VGN.xsd",
};
inline constexpr std::string_view k2024Af2[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",          "schema/xsd/common/ut/UnifiedTypes_2017-08-21.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2022-07-14.xsd",   "schema/xsd/common/af/TypeAF_2017-08-21.xsd",
    "schema/xsd/common/af/TypeAF_2018-12-07.xsd",         "schema/xsd/common/vs/TypeVS_2017-10-23.xsd",
    "schema/xsd/efs1/types/TipyiEFS_2024-01-01_AF-2.xsd", "schema/xsd/efs1/EFS-1_2024-01-01_AF-2.xsd",
};
inline constexpr std::string_view k2026[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",
    "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2025-01-01.xsd",
    "schema/xsd/common/af/TypeAF_2025-01-01.xsd",
    "schema/xsd/common/vs/TypeVS_2025-01-01.xsd",
    "schema/xsd/efs1/types/TipyiEFS_2026-01-01.xsd",
    "schema/xsd/efs1/EFS-1_2026-01-01.xsd",
};
inline constexpr std::string_view k2026_06_01[] = {
    "schema/xsd/common/xmldsig_core_schema.xsd",
    "schema/xsd/common/SignInfo_2023-01-10.xsd",
    "schema/xsd/common/ut/UnifiedTypes_2025-01-01.xsd",
    "schema/xsd/common/af/TypeAF_2025-01-01.xsd",
    "schema/xsd/common/vs/TypeVS_2025-01-01.xsd",
    "schema/xsd/efs1/types/TipyiEFS_2026-06-01.xsd",
    "schema/xsd/efs1/EFS-1_2026-06-01.xsd",
};
}  // namespace schema_sets

// In the order of DocumentFormat.
inline constexpr std::array<FormatRow, kDocumentFormats.size()> kFormatTable{{
    {DocumentFormat::FORMAT_2022_09_22, "FORMAT_2022_09_22", "ЭДЗМТ/2022-09-22", "2022-09-22", "ЭДЗМТ",
     "/ЕФС-1/2022-09-22", ProtocolVariant::AF_2, "FORMAT_2022", schema_sets::k2022, &formats::formatReading2022, true},
    {DocumentFormat::FORMAT_2023_04_03, "FORMAT_2023_04_03", "ЭДКДЛ/2023-04-03", "2023-04-03", "ЭДКДЛ",
     "/ЕФС-1/2023-04-03", ProtocolVariant::EDKDL, "FORMAT_2023", schema_sets::k2023, &formats::formatReading2023, true},
    {DocumentFormat::FORMAT_2024_01_01_AF_VGN, "FORMAT_2024_01_01_AF_VGN", "ЭДКДЛ/2024-01-01", "2024-01-01", "ЭДКДЛ",
     "/ЕФС-1/2024-01-01", ProtocolVariant::EDKDL, "FORMAT_2024", schema_sets::k2024, &formats::formatReading2024, true},
    {DocumentFormat::FORMAT_2024_01_01_AF_2, "FORMAT_2024_01_01_AF_2", "ЭДЗМТ/2024-01-01", "2024-01-01", "ЭДЗМТ",
     "/ЕФС-1/2024-01-01", ProtocolVariant::AF_2, "FORMAT_2024_AF2", schema_sets::k2024Af2,
     &formats::formatReading2024Af2, true},
    {DocumentFormat::FORMAT_2026_01_01, "FORMAT_2026_01_01", "ЭДКДЛ/2026-01-01", "2026-01-01", "ЭДКДЛ",
     "/ЕФС-1/2026-01-01", ProtocolVariant::EDKDL, "FORMAT_2026", schema_sets::k2026, &formats::formatReading2026, true},
    {DocumentFormat::FORMAT_2026_06_01, "FORMAT_2026_06_01", "ЭДКДЛ/2026-06-01", "2026-06-01", "ЭДКДЛ",
     "/ЕФС-1/2026-06-01", ProtocolVariant::EDKDL, "FORMAT_2026_06_01", schema_sets::k2026_06_01,
     &formats::formatReading2026_06_01, true},
}};

constexpr std::size_t ordinal(DocumentFormat format) { return static_cast<std::size_t>(format); }

constexpr const FormatRow& formatRow(DocumentFormat format) { return kFormatTable[ordinal(format)]; }

namespace detail {
constexpr bool rowsAreConsistent() {
    for (std::size_t i = 0; i < kFormatTable.size(); ++i) {
        const FormatRow& row = kFormatTable[i];
        if (row.format != kDocumentFormats[i] || ordinal(row.format) != i) return false;
        // an available format can be read; one that can be read is checked
        if (row.available != (row.reading != nullptr)) return false;
        // the code is the root element and the date that ends the namespace
        const std::string_view date = row.namespacePath.substr(row.namespacePath.rfind('/') + 1);
        if (row.code.size() != row.rootElement.size() + 1 + date.size() || !row.code.starts_with(row.rootElement) ||
            row.code[row.rootElement.size()] != '/' || !row.code.ends_with(date) || row.formatVersion != date)
            return false;
        if (row.schemaResources.empty()) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::rowsAreConsistent(), "every format has one consistent row, in the order of DocumentFormat");

}  // namespace mirt::formats
