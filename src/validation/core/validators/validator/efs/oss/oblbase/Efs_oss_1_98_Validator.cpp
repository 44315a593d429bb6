/*
 * Compares a declared amount with naKonec plus threeMonthTotal of the line's calculated part, once
 * the block type and then the period code are found in their lists.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_98_Validator.h"

namespace validation::core::validators::validator::efs::oss {

const TypeList Efs_oss_1_98_Validator::CORRECT_TYPES = typeList();
const CodeList Efs_oss_1_98_Validator::CORRECT_CODES = laterPeriodList();

ValidationResults Efs_oss_1_98_Validator::validate() {
    if (!contains(CORRECT_TYPES, oblBaseType_)) return {};
    if (!contains(CORRECT_CODES, periodCode_)) return {};
    // A missing line or calculated part ends the rule without a result.
    const auto c = ske_ ? calculatedOf(ske_->grSumVed) : nullptr;
    if (!c) return {};
    return declaredAgainst(validationObject_, sumOf({&c->naKonec, &c->threeMonthTotal}), info_);
}

}  // namespace validation::core::validators::validator::efs::oss
