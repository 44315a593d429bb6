#pragma once

#include "values/enums/EnumNames.h"

namespace mirt::values {

// Delivery state of a protocol; getValue is the position.
#define MIRT_UPP_NOTIFICATION_STATUS_VALUES(X) X(WITHOUT_CREATED) X(CREATED) X(SHIPPED) X(delivered) X(DELIVERY_ERROR)
MIRT_PLAIN_ENUM(UppNotificationStatus, MIRT_UPP_NOTIFICATION_STATUS_VALUES)
inline constexpr std::int32_t getValue(UppNotificationStatus s) { return ordinal(s); }

}  // namespace mirt::values
