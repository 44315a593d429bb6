/*
 * Compares one stated amount with payments minus non-taxable amounts, both taken from the column
 * that the row's member pointer selects. A missing block or operand gives an empty result instead
 * of an error.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Difference_Amounts_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_Difference_Amounts_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts) return {};
    const auto* base = decimalOf(validationObject_);
    if (!base || !rssv_->paymentAmountOther) return {};
    const auto& paid = (*rssv_->paymentAmountOther).*row_.amount;
    const auto& free = (*rssv_->nonRefundableAmounts).*row_.amount;
    if (!paid || !free) return {};
    return judged(base->compareTo(*paid - *free) == 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
