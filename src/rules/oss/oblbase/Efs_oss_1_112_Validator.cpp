/*
 * In period "03", compares the declared amount with the sum of three months.
 */
#include "rules/oss/oblbase/Efs_oss_1_112_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_112_Validator::validate() {
    if (periodCode_ != "03") return {};
    if (!calculated_) return {};
    const auto& c = *calculated_;
    // naKonec stays out of this sum, unlike in Efs_oss_1_113_Validator.
    return declaredAgainst(validationObject_, sumOf({&c.firstMonth, &c.secondMonth, &c.thirdMonth}), info_);
}

}  // namespace mirt::rules::oss::oblbase
