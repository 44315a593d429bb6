/*
 * Plain value records for the summary of a checked report, a general part and an EFS-1 part
 * derived from it. The fields are optional and start absent, so a missing value stays distinct
 * from zero, false or an empty string.
 */
#pragma once

#include "values/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mirt::protocol {

// Summary of the report under check, copied from the stored report header.
struct DocumentInfo {
    std::optional<std::int64_t> id{};
    std::optional<std::int32_t> tlkStatus{};
    std::optional<std::string> currentDocumentUuid{};
    std::optional<std::int64_t> uppId{};
    std::optional<std::string> employerOrganizationName{};
    std::optional<std::string> employerRegNumber{};
    std::optional<std::string> employerInn{};
    std::optional<std::string> employerKpp{};
    std::optional<std::string> formatVersion{};
    std::optional<std::string> formType{};
    std::optional<values::LocalDate> fillingDate{};
    std::optional<values::OffsetDateTime> applicationDate{};
    std::optional<bool> isAf2Format{};
    std::optional<bool> isOssExists{};
    std::optional<bool> isDsv3Exists{};
    std::optional<std::int32_t> personsCount{};

    // Two absent fields are equal; an absent text and an empty one are not.
    bool operator==(const DocumentInfo&) const = default;
};

// The EFS-1 summary; the period fields are never filled.
struct EfsDocumentInfo : DocumentInfo {
    std::optional<values::OffsetDateTime> registrationDate{};
    std::optional<std::string> periodCode{};
    std::optional<std::string> periodYear{};

    // The defaulted comparison takes in the DocumentInfo base too, so a difference in an inherited
    // field makes two summaries unequal.
    bool operator==(const EfsDocumentInfo&) const = default;
};

}  // namespace mirt::protocol
