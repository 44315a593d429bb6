#include "rules/oss/Efs_oss_1_5_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_5_Validator::validate() {
    const auto* disabled = intOf(validationObject_);
    if (!disabled || *disabled < 1) return {};
    if (!rssv_ || !rssv_->amountDisable) return {};
    const auto& amount = rssv_->amountDisable->totalFromBegin;
    return oblbase::judged(amount && amount->signum() > 0, validationObject_, info_);
}

}  // namespace mirt::rules::oss
