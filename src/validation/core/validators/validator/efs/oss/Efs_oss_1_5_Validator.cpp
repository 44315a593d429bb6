/*
 * Requires a positive cumulative amount once the count is at least 1.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_5_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_5_Validator::validate() {
    const auto* disabled = intOf(validationObject_);
    if (!disabled || *disabled < 1) return {};
    // A missing block gives no result, but a block that is present without its total fails below.
    if (!rssv_ || !rssv_->amountDisable) return {};
    const auto& amount = rssv_->amountDisable->totalFromBegin;
    return judged(amount && amount->signum() > 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
