#pragma once

#include "values/Record.h"
#include "values/DateTime.h"

namespace mirt::values {

// One period of a registry look-up; the only key made is "BASE".
#define MIRT_PERIOD_DTO_FIELDS(F)                    \
    F(std::optional<std::string>, key)               \
    F(std::optional<mirt::values::LocalDate>, start) \
    F(std::optional<mirt::values::LocalDate>, end)   \
    F(std::optional<mirt::values::LocalDate>, firstPeriodStart)

struct PeriodDto {
    MIRT_PERIOD_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(PeriodDto)
};

// Element type of the registry-by-period answer; never made by this program.
struct QvPeriodResponseDto {
    bool operator==(const QvPeriodResponseDto&) const = default;
};

}  // namespace mirt::values
