/*
 * Tests the sign of one amount, and only for the four listed period codes.
 */
#include "rules/oss/oblbase/Efs_oss_1_110_Validator.h"

namespace mirt::rules::oss::oblbase {

const CodeList Efs_oss_1_110_Validator::CORRECT_TYPES{"03", "06", "09", "12"};

framework::ValidationResults Efs_oss_1_110_Validator::validate() {
    const Decimal* value = decimalOf(validationObject_);
    if (!value) return {};
    if (!contains(CORRECT_TYPES, periodCode_)) return {};
    // Zero passes, as its signum is 0.
    return judged(value->signum() >= 0, validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
