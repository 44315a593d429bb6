/*
 * Judges the insured count when the cumulative payment is above zero.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_4_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_4_Validator::validate() {
    const OptDecimal paid =
        rssv_ && rssv_->paymentAmountOther ? rssv_->paymentAmountOther->totalFromBegin : std::nullopt;
    // An absent, zero or negative payment is an explicit pass, not an empty result.
    if (!paid || paid->signum() <= 0) return passed(info_);
    const auto* insured = intOf(validationObject_);
    // An absent count passes; a count of 0 fails.
    return judged(!insured || *insured != 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
