/*
 * Keeps one set of contribution amounts, total and monthly, that OssDto uses for the whole base
 * and BaseVedDto for a single activity. A field added here therefore appears in both.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"

namespace mirt::report::records {

// Base and calculated contributions of a whole base or one activity ("База", "Исчислено").
#define MIRT_GR_SUM_VED_DTO_FIELDS(F)                                   \
    F(std::optional<std::int64_t>, id)                                  \
    F(std::optional<mirt::values::Decimal>, baseFromBeginTotal)         \
    F(std::optional<mirt::values::Decimal>, baseFromBeginSumInvalid)    \
    F(std::optional<mirt::values::Decimal>, baseAtBeginTotal)           \
    F(std::optional<mirt::values::Decimal>, baseAtBeginSumInvalid)      \
    F(std::optional<mirt::values::Decimal>, baseFirstMonthTotal)        \
    F(std::optional<mirt::values::Decimal>, baseFirstMonthSumInvalid)   \
    F(std::optional<mirt::values::Decimal>, baseSecondMonthTotal)       \
    F(std::optional<mirt::values::Decimal>, baseSecondMonthSumInvalid)  \
    F(std::optional<mirt::values::Decimal>, baseThirdMonthSumInvalid)   \
    F(std::optional<mirt::values::Decimal>, baseThirdMonthTotal)        \
    F(std::optional<mirt::values::Decimal>, calculatedTotalFromBegin)   \
    F(std::optional<mirt::values::Decimal>, calculatedAtBegin)          \
    F(std::optional<mirt::values::Decimal>, calculatedTotalThreeMonths) \
    F(std::optional<mirt::values::Decimal>, calculatedFirstMonth)       \
    F(std::optional<mirt::values::Decimal>, calculatedSecondMonth)      \
    F(std::optional<mirt::values::Decimal>, calculatedThirdMonth)

struct GrSumVedDto {
    // The third month breaks the pattern: its SumInvalid field comes before its Total, while the
    // other base pairs start with the Total. Both are optional Decimals, so code that assumes the
    // usual order would swap them without a compile error. The totals are stored, not derived from
    // the months.
    MIRT_GR_SUM_VED_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(GrSumVedDto)
};

}  // namespace mirt::report::records
