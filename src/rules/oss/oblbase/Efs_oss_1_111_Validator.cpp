/*
 * Requires a zero amount in period "03" and gives no result for other periods.
 */
#include "rules/oss/oblbase/Efs_oss_1_111_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_111_Validator::validate() {
    const Decimal* value = decimalOf(validationObject_);
    if (!value) return {};
    // An absent code also differs from "03" and ends here.
    if (periodCode_ != "03") return {};
    return judged(value->isZero(), validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
