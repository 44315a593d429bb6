/*
 * Adds up one field of three month columns and compares the sum with the declared amount.
 */
#include "rules/oss/oblbase/Efs_oss_1_95_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_95_Validator::validate() {
    if (!contains(CORRECT_TYPES_, oblBaseType_)) return {};
    // An absent code also compares unequal to "03", so it ends the rule here too.
    if (periodCode_ != "03") return {};
    const auto b = ske_ ? bazaOf(ske_->grSumVed) : nullptr;
    if (!b) return {};
    const auto vsego = &model::OssAmount::vsego;
    return declaredAgainst(
        validationObject_,
        sumOf({field(b->firstMonth, vsego), field(b->secondMonth, vsego), field(b->thirdMonth, vsego)}), info_);
}

}  // namespace mirt::rules::oss::oblbase
