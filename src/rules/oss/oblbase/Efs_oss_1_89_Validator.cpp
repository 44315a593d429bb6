/*
 * Requires three figures to agree: the declared total, the sum of the months and the declared
 * three-month total.
 */
#include "rules/oss/oblbase/Efs_oss_1_89_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_89_Validator::validate() {
    if (!contains(CORRECT_TYPES_, oblBaseType_)) return {};
    if (periodCode_ != "03") return {};
    const Decimal* declared = decimalOf(validationObjectSnachalaTotal_);
    const Decimal* threeMonths = decimalOf(validationObjectThreeMonthTotal_);
    // A missing figure ends the rule without a result rather than as a mismatch.
    if (!declared || !threeMonths || !calculated_) return {};
    const auto& c = *calculated_;
    const auto months = sumOf({&c.firstMonth, &c.secondMonth, &c.thirdMonth});
    if (!months) return {};
    // The declared total is the common side of both comparisons.
    if (sameValue(*declared, *months) && sameValue(*declared, *threeMonths))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    // One mismatch is enough to report both elements, since the rule can't tell which figure is
    // wrong.
    framework::ValidationErrors errors;
    for (const auto* vo : {&validationObjectSnachalaTotal_, &validationObjectThreeMonthTotal_}) {
        framework::ValidationError e;
        e.validationObject = *vo;
        e.resultCode = info_.resultCode;
        errors.push_back(std::move(e));
    }
    return framework::UtilsValidator::createValidationResult(std::move(errors), info_);
}

}  // namespace mirt::rules::oss::oblbase
