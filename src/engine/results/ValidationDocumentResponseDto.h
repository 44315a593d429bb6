/*
 * Carries the identifying data of one report, its insurer, its period and its package as optional
 * fields. The members and the operations in the source file both come from the one field list, so
 * they stay in step when it changes. The record only holds values and does no checking or
 * conversion.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"

namespace mirt::engine::results {

// Summary of the report under check for the protocol data preparer.
#define MIRT_VALIDATION_DOCUMENT_RESPONSE_DTO_FIELDS(F)              \
    F(std::optional<std::int64_t>, id)                               \
    F(std::optional<std::string>, processId)                         \
    F(std::optional<std::string>, documentId)                        \
    F(std::optional<std::string>, insurerRegNum)                     \
    F(std::optional<std::string>, insurerShortName)                  \
    F(std::optional<std::string>, insurerOrganizationFullName)       \
    F(std::optional<std::string>, insurerInn)                        \
    F(std::optional<std::string>, insurerKpp)                        \
    F(std::optional<std::string>, periodYear)                        \
    F(std::optional<std::string>, periodMonth)                       \
    F(std::optional<std::string>, reportPeriod)                      \
    F(std::optional<std::int32_t>, personCount)                      \
    F(std::optional<std::string>, fileName)                          \
    F(std::optional<std::string>, upp)                               \
    F(std::optional<std::string>, uuonPu)                            \
    F(std::optional<std::string>, correctionNumber)                  \
    F(std::optional<std::string>, packageInn)                        \
    F(std::optional<std::string>, packageKpp)                        \
    F(std::optional<std::string>, packageRegNumber)                  \
    F(std::optional<std::string>, packagePeriodYear)                 \
    F(std::optional<std::string>, packageReportPeriod)               \
    F(std::optional<mirt::values::OffsetDateTime>, registrationDate) \
    F(std::optional<std::string>, packageReorgInn)                   \
    F(std::optional<std::string>, packageReorgKpp)

// The insurer and package fields are independent copies of similar data: nothing makes insurerInn
// equal packageInn, or periodYear equal packagePeriodYear.
struct ValidationDocumentResponseDto {
    // Years, months and the correction number are text while personCount is a number, so comparing
    // two periods compares characters, where "9" sorts after "10".
    MIRT_VALIDATION_DOCUMENT_RESPONSE_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(ValidationDocumentResponseDto)
};

}  // namespace mirt::engine::results
