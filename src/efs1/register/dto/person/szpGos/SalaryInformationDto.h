#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"

namespace efs1::register_::dto::person::szpGos {

// One payment ("СведОЗаработПлате").
#define MIRT_SALARY_INFORMATION_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                     \
    F(std::optional<std::string>, payoutCode)              \
    F(std::optional<common::math::Decimal>, payoutAmount) 

struct SalaryInformationDto {
    MIRT_SALARY_INFORMATION_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SalaryInformationDto)
};

}  // namespace efs1::register_::dto::person::szpGos
