#include "rules/oss/Efs_oss_1_108_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_108_Validator::validate() {
    const auto* disabled = oblbase::decimalOf(validationObject_);
    if (!disabled) return {};
    return oblbase::judged(!viplRab_ || *disabled <= *viplRab_, validationObject_, info_);
}

}  // namespace mirt::rules::oss
