/*
 * Checks payments against the non-taxable amounts plus the base, or against zero. The period codes
 * of 1.13 (03) and 1.14 (06, 09, 12) do not overlap, so a given code brings at most one of them
 * into play, while 1.12 applies whatever the period.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Payment_Columns_Validators.h"

namespace validation::core::validators::validator::efs::oss {

namespace {

// Shared by 1.12 and 1.14. A sum without a value ends in an empty result, not an error; with terms
// 30 and 70, only an amount of 100 passes.
ValidationResults equalsSum(const ValidationObject& vo, const ValidationInfo& info, const OptDecimal& sum) {
    const auto* amount = decimalOf(vo);
    if (!amount || !sum) return {};
    return judged(amount->compareTo(*sum) == 0, vo, info);
}

}  // namespace

ValidationResults Efs_oss_1_12_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts || !rssv_->baseCalculus) return {};
    return equalsSum(validationObject_, info_,
                     sumOf({rssv_->nonRefundableAmounts->totalFromBegin, rssv_->baseCalculus->totalFromBegin}));
}

ValidationResults Efs_oss_1_13_Validator::validate() {
    const auto* atEnd = decimalOf(validationObject_);
    if (!atEnd) return {};
    if (!periodOss_ || !oneOf(periodOss_->code, {"03"})) return {};
    return judged(atEnd->isZero(), validationObject_, info_);
}

ValidationResults Efs_oss_1_14_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts || !rssv_->baseCalculus) return {};
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    return equalsSum(validationObject_, info_,
                     sumOf({rssv_->nonRefundableAmounts->toBeginning, rssv_->baseCalculus->toBeginning}));
}

}  // namespace validation::core::validators::validator::efs::oss
