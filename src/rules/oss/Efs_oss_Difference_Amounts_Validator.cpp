/*
 * Checks that a base column equals payments minus non-taxable amounts, and gives no result when an
 * operand is missing.
 */
#include "rules/oss/Efs_oss_Difference_Amounts_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_Difference_Amounts_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts) return {};
    const auto* base = oblbase::decimalOf(validationObject_);
    if (!base || !rssv_->paymentAmountOther) return {};
    const auto& paid = (*rssv_->paymentAmountOther).*row_.amount;
    const auto& free = (*rssv_->nonRefundableAmounts).*row_.amount;
    if (!paid || !free) return {};
    // There is no tolerance: payments of 500 less 120 accept only 380.
    return oblbase::judged(base->compareTo(*paid - *free) == 0, validationObject_, info_);
}

}  // namespace mirt::rules::oss
