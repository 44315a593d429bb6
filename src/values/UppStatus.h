#pragma once

#include "values/enums/EnumNames.h"

namespace mirt::values {

// Outcome of a protocol; getValue is the position.
#define MIRT_UPP_STATUS_VALUES(X) X(NEGATIVE) X(POSITIVE) X(WITH_WARNINGS) X(CRITICAL) X(CREATED_BY_MISTAKE)
MIRT_PLAIN_ENUM(UppStatus, MIRT_UPP_STATUS_VALUES)
inline constexpr std::int32_t getValue(UppStatus s) { return ordinal(s); }

}  // namespace mirt::values
