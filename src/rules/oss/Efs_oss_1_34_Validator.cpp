#include "rules/oss/Efs_oss_1_34_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_34_Validator::validate() {
    if (!rabInv_ || *rabInv_ != 0) return {};
    const auto* amount = oblbase::decimalOf(validationObject_);
    if (!amount) return {};
    return oblbase::judged(amount->isZero(), validationObject_, info_);
}

}  // namespace mirt::rules::oss
