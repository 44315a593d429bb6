/*
 * Passes when the amount under test is at most the given total, equality included; if either is
 * missing, there is no result.
 */
#include "rules/oss/oblbase/Efs_oss_1_109_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_109_Validator::validate() {
    const Decimal* summaInv = decimalOf(validationObject_);
    if (!summaInv || !vsego_) return {};
    return judged(*summaInv <= *vsego_, validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
