/*
 * Holds one payout as a code and a Decimal amount; UzIZpDto collects these in
 * salaryInformationList.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"

namespace mirt::report::records {

// One payment ("СведОЗаработПлате").
#define MIRT_SALARY_INFORMATION_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)        \
    F(std::optional<std::string>, payoutCode) \
    F(std::optional<mirt::values::Decimal>, payoutAmount)

// An unset payoutAmount is not the same as 0.
struct SalaryInformationDto {
    MIRT_SALARY_INFORMATION_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SalaryInformationDto)
};

}  // namespace mirt::report::records
