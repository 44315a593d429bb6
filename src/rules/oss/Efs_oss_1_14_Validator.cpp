#include "rules/oss/Efs_oss_1_14_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_14_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts || !rssv_->baseCalculus) return {};
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    return equalsSum(validationObject_, info_,
                     sumOf({rssv_->nonRefundableAmounts->toBeginning, rssv_->baseCalculus->toBeginning}));
}

}  // namespace mirt::rules::oss
