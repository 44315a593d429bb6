/*
 * Compares the declared amount with the sum of two stored totals, without adding up the months
 * itself.
 */
#include "rules/oss/oblbase/Efs_oss_1_98_Validator.h"

namespace mirt::rules::oss::oblbase {

const TypeList Efs_oss_1_98_Validator::CORRECT_TYPES = typeList();
const CodeList Efs_oss_1_98_Validator::CORRECT_CODES = laterPeriodList();

framework::ValidationResults Efs_oss_1_98_Validator::validate() {
    if (!contains(CORRECT_TYPES, oblBaseType_)) return {};
    if (!contains(CORRECT_CODES, periodCode_)) return {};
    const auto c = ske_ ? calculatedOf(ske_->grSumVed) : nullptr;
    if (!c) return {};
    // With naKonec 100 and threeMonthTotal 60 the declared amount must be 160; if one is absent,
    // there is no result.
    return declaredAgainst(validationObject_, sumOf({&c->naKonec, &c->threeMonthTotal}), info_);
}

}  // namespace mirt::rules::oss::oblbase
