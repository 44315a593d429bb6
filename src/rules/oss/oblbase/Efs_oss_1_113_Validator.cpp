/*
 * Compares the declared amount with three months plus naKonec, for the later periods only.
 */
#include "rules/oss/oblbase/Efs_oss_1_113_Validator.h"

namespace mirt::rules::oss::oblbase {

const CodeList Efs_oss_1_113_Validator::RIGHT_CODES = laterPeriodList();

framework::ValidationResults Efs_oss_1_113_Validator::validate() {
    if (!contains(RIGHT_CODES, periodCode_)) return {};
    if (!calculated_) return {};
    const auto& c = *calculated_;
    // Months of 10, 20 and 30 with naKonec 40 give 100.
    return declaredAgainst(validationObject_, sumOf({&c.firstMonth, &c.secondMonth, &c.thirdMonth, &c.naKonec}), info_);
}

}  // namespace mirt::rules::oss::oblbase
