#pragma once

#include <cstdint>
#include <string_view>

namespace mirt::rules::framework {

// The part of a report that a failed rule invalidates.
enum class SectionInvalidCause : std::uint8_t {
    ZL,
    TD,
    STAJ,
    GOS,
    TD_STATEMENT,
    ALL_TD_IN_ZL,
    All_GOS_IN_REPORT,
    ALL_ZL_IN_REPORT,
};

std::string_view toString(SectionInvalidCause cause);

}  // namespace mirt::rules::framework
