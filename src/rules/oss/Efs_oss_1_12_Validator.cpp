#include "rules/oss/Efs_oss_1_12_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_12_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts || !rssv_->baseCalculus) return {};
    return equalsSum(validationObject_, info_,
                     sumOf({rssv_->nonRefundableAmounts->totalFromBegin, rssv_->baseCalculus->totalFromBegin}));
}

}  // namespace mirt::rules::oss
