/*
 * Numbers the document types from 0 without gaps, so that a type can index a parallel table, and
 * declares the lookups that do so.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirt::values {

// Kinds of document known to the system.
enum class DocumentType : std::uint8_t {
    // An enumerator put in the middle shifts the ordinals after it, so the table of rows must
    // change with it.
    SZVM,
    SZVSTAJ,
    SZVTD,
    SZVISH,
    SZVKORR,
    SVED_UPL,
    RASCH_OPS,
    ODV1,
    UNDEFINED,
    UPP,
    UUONPU,
    EFS1,
    SZI_FSS,
    RASCH_OPS_AFTE_4_0_8,
    DSV3,
    SZVDSO,
    SZVK,
};

// The size is written out: with an entry too few the last element would become ordinal 0, SZVM,
// without an error.
inline constexpr std::array<DocumentType, 17> allDocumentTypes = {
    DocumentType::SZVM,      DocumentType::SZVSTAJ,
    DocumentType::SZVTD,     DocumentType::SZVISH,
    DocumentType::SZVKORR,   DocumentType::SVED_UPL,
    DocumentType::RASCH_OPS, DocumentType::ODV1,
    DocumentType::UNDEFINED, DocumentType::UPP,
    DocumentType::UUONPU,    DocumentType::EFS1,
    DocumentType::SZI_FSS,   DocumentType::RASCH_OPS_AFTE_4_0_8,
    DocumentType::DSV3,      DocumentType::SZVDSO,
    DocumentType::SZVK,
};

inline constexpr int ordinal(DocumentType t) { return static_cast<int>(t); }
std::string_view name(DocumentType t);
std::string_view getStringValue(DocumentType t);
std::optional<std::int32_t> getCodeNsi(DocumentType t);

}  // namespace mirt::values
