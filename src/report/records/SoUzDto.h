/*
 * Pairs a condition code with a whole number; UzIZpDto gathers these in soUzList.
 */
#pragma once

#include "values/Record.h"

namespace mirt::report::records {

// One special employment condition ("СоУЗ").
#define MIRT_SO_UZ_DTO_FIELDS(F)            \
    F(std::optional<std::int64_t>, id)      \
    F(std::optional<std::string>, soUzCode) \
    F(std::optional<std::int32_t>, soUzValue)

// A soUzValue of 0 counts as given.
struct SoUzDto {
    MIRT_SO_UZ_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SoUzDto)
};

}  // namespace mirt::report::records
