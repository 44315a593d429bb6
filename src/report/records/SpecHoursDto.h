/*
 * Pairs a special-hours code with its amount; UzIZpDto gathers these in specHoursList.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"

namespace mirt::report::records {

// One count of special working hours ("КолСпецЧасовРаб").
#define MIRT_SPEC_HOURS_DTO_FIELDS(F)            \
    F(std::optional<std::int64_t>, id)           \
    F(std::optional<std::string>, specHoursCode) \
    F(std::optional<mirt::values::Decimal>, specHoursAmount)

// The amount is a Decimal, so part of an hour, such as 7.5, fits.
struct SpecHoursDto {
    MIRT_SPEC_HOURS_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SpecHoursDto)
};

}  // namespace mirt::report::records
