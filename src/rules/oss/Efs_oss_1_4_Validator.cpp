#include "rules/oss/Efs_oss_1_4_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_4_Validator::validate() {
    const oblbase::OptDecimal paid =
        rssv_ && rssv_->paymentAmountOther ? rssv_->paymentAmountOther->totalFromBegin : std::nullopt;
    if (!paid || paid->signum() <= 0) return passed(info_);
    const auto* insured = intOf(validationObject_);
    return oblbase::judged(!insured || *insured != 0, validationObject_, info_);
}

}  // namespace mirt::rules::oss
