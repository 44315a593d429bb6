#include "validation/core/validators/validator/efs/oss/Efs_oss_Difference_Amounts_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_Difference_Amounts_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts) return {};
    const auto* base = decimalOf(validationObject_);
    if (!base || !rssv_->paymentAmountOther) return {};
    const auto paid = getAmount(*rssv_->paymentAmountOther);
    const auto free = getAmount(*rssv_->nonRefundableAmounts);
    if (!paid || !free) return {};
    return judged(base->compareTo(*paid - *free) == 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
