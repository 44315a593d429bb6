#include "rules/oss/Efs_oss_1_13_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_13_Validator::validate() {
    const auto* atEnd = oblbase::decimalOf(validationObject_);
    if (!atEnd) return {};
    if (!periodOss_ || !oneOf(periodOss_->code, {"03"})) return {};
    return oblbase::judged(atEnd->isZero(), validationObject_, info_);
}

}  // namespace mirt::rules::oss
