/*
 * Compares the declared amount with naKonec plus threeMonthTotal for the later periods.
 */
#include "rules/oss/oblbase/Efs_oss_1_90_Validator.h"

namespace mirt::rules::oss::oblbase {

const CodeList Efs_oss_1_90_Validator::CORRECT_PERIODS = laterPeriodList();

framework::ValidationResults Efs_oss_1_90_Validator::validate() {
    if (!contains(CORRECT_TYPES_, oblBaseType_)) return {};
    if (!contains(CORRECT_PERIODS, periodCode_)) return {};
    const auto c = basicVed_ ? calculatedOf(basicVed_->grSumVed) : nullptr;
    if (!c) return {};
    // Uses the stored three-month total, not the months: 400 and 250 give 650.
    return declaredAgainst(validationObject_, sumOf({&c->naKonec, &c->threeMonthTotal}), info_);
}

}  // namespace mirt::rules::oss::oblbase
