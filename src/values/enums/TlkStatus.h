/*
 * One list yields the enum, its array, ordinal and name; list order sets the ordinals, so ACCEPTED
 * is 3.
 */
#pragma once

#include "values/enums/EnumNames.h"

namespace mirt::values::enums {

// Processing states of a report.
#define MIRT_TLK_STATUS_VALUES(X) \
    X(DELIVERED)                  \
    X(IN_PROCESSING)              \
    X(NOT_ACCEPTED) X(ACCEPTED) X(ACCEPTED_WITH_WARNINGS) X(ACCEPT_PART) X(SIGNATURE_FAILED) X(REFUSAL_TO_PROCESS)
MIRT_PLAIN_ENUM(TlkStatus, MIRT_TLK_STATUS_VALUES)

}  // namespace mirt::values::enums
