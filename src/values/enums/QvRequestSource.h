#pragma once

// The code lists are laid out by hand.
// clang-format off

#include "values/enums/EnumNames.h"

namespace mirt::values::enums {

// What a registry request is made for.
#define MIRT_QV_REQUEST_SOURCE_VALUES(X)                                                          \
    X(SZVM) X(SZVTD_INSURER) X(SZVTD_INSURER_FOR_WHOM) X(SZVSTAJ) X(SZVISH) X(SZVKORR_REPORTING_PERIOD) \
    X(SZVKORR_CORRECTION_PERIOD) X(ODV1) X(EFS1_INSURER) X(EFS1_INSURER_FOR_WHOM) X(SZVDSO_INSURER)   \
    X(SZVDSO_INSURER_FOR_WHOM)
MIRT_PLAIN_ENUM(QvRequestSource, MIRT_QV_REQUEST_SOURCE_VALUES)

}  // namespace mirt::values::enums
// clang-format on
