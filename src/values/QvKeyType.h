#pragma once

#include "values/enums/EnumNames.h"

namespace mirt::values {

// Kinds of key of a registry period.
#define MIRT_QV_KEY_TYPE_VALUES(X) X(TD) X(STAJ) X(GOS) X(BASE)
MIRT_PLAIN_ENUM(QvKeyType, MIRT_QV_KEY_TYPE_VALUES)

}  // namespace mirt::values
