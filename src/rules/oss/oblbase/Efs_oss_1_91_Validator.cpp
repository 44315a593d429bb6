/*
 * Recomputes the three-month total from the line's single months and compares it with the declared
 * amount, giving no result when an input is absent.
 */
#include "rules/oss/oblbase/Efs_oss_1_91_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_91_Validator::validate() {
    if (!contains(CORRECT_TYPES_, oblBaseType_)) return {};
    const auto c = basicVed_ ? calculatedOf(basicVed_->grSumVed) : nullptr;
    if (!c) return {};
    return declaredAgainst(validationObject_, sumOf({&c->firstMonth, &c->secondMonth, &c->thirdMonth}), info_);
}

}  // namespace mirt::rules::oss::oblbase
