/*
 * Checks head counts against each other and against payment totals. Rule 1.4 reports an explicit
 * pass when there are no positive payments, while the others return an empty result when their
 * precondition is not met.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_HeadCount_Validators.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_4_Validator::validate() {
    const OptDecimal paid = rssv_ && rssv_->paymentAmountOther ? rssv_->paymentAmountOther->totalFromBegin : std::nullopt;
    if (!paid || paid->signum() <= 0) return passed(info_);
    const auto* insured = intOf(validationObject_);
    // An absent count passes too; only an exact 0 beside positive payments fails.
    return judged(!insured || *insured != 0, validationObject_, info_);
}

ValidationResults Efs_oss_1_5_Validator::validate() {
    const auto* disabled = intOf(validationObject_);
    if (!disabled || *disabled < 1) return {};
    if (!rssv_ || !rssv_->amountDisable) return {};
    const auto& amount = rssv_->amountDisable->totalFromBegin;
    // Once the block exists, a missing total fails just as 0 does.
    return judged(amount && amount->signum() > 0, validationObject_, info_);
}

// Rule 1.8 inherits this body. Equal counts fit: 5 against 5 passes, 6 against 5 fails.
ValidationResults Efs_oss_1_6_Validator::validate() {
    const auto* count = intOf(validationObject_);
    if (!count || !rabPoObSocStrax_) return {};
    return judged(*count <= *rabPoObSocStrax_, validationObject_, info_);
}

ValidationResults Efs_oss_1_34_Validator::validate() {
    if (!rabInv_ || *rabInv_ != 0) return {};
    const auto* amount = decimalOf(validationObject_);
    if (!amount) return {};
    return judged(amount->isZero(), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
