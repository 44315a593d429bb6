#include "rules/oss/Efs_oss_1_125_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_125_Validator::validate() {
    const auto* number = textOf(validationObject_);
    if (!number) return {};
    if (*number == number_ || *number == numberForWhom_) return failed(validationObject_, info_);
    return {};
}

}  // namespace mirt::rules::oss
