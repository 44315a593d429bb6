#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"

namespace efs1::register_::dto::oss {

// Base and calculated contributions of a whole base or one activity ("База", "Исчислено").
#define MIRT_GR_SUM_VED_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                   \
    F(std::optional<common::math::Decimal>, baseFromBeginTotal)          \
    F(std::optional<common::math::Decimal>, baseFromBeginSumInvalid)     \
    F(std::optional<common::math::Decimal>, baseAtBeginTotal)            \
    F(std::optional<common::math::Decimal>, baseAtBeginSumInvalid)       \
    F(std::optional<common::math::Decimal>, baseFirstMonthTotal)         \
    F(std::optional<common::math::Decimal>, baseFirstMonthSumInvalid)    \
    F(std::optional<common::math::Decimal>, baseSecondMonthTotal)        \
    F(std::optional<common::math::Decimal>, baseSecondMonthSumInvalid)   \
    F(std::optional<common::math::Decimal>, baseThirdMonthSumInvalid)    \
    F(std::optional<common::math::Decimal>, baseThirdMonthTotal)         \
    F(std::optional<common::math::Decimal>, calculatedTotalFromBegin)    \
    F(std::optional<common::math::Decimal>, calculatedAtBegin)           \
    F(std::optional<common::math::Decimal>, calculatedTotalThreeMonths)  \
    F(std::optional<common::math::Decimal>, calculatedFirstMonth)        \
    F(std::optional<common::math::Decimal>, calculatedSecondMonth)       \
    F(std::optional<common::math::Decimal>, calculatedThirdMonth)       

struct GrSumVedDto {
    MIRT_GR_SUM_VED_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(GrSumVedDto)
};

}  // namespace efs1::register_::dto::oss
