#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"

namespace efs1::register_::dto::person::szpGos {

// One count of special working hours ("КолСпецЧасовРаб").
#define MIRT_SPEC_HOURS_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                        \
    F(std::optional<std::string>, specHoursCode)              \
    F(std::optional<common::math::Decimal>, specHoursAmount) 

struct SpecHoursDto {
    MIRT_SPEC_HOURS_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SpecHoursDto)
};

}  // namespace efs1::register_::dto::person::szpGos
