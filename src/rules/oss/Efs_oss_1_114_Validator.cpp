#include "rules/oss/Efs_oss_1_114_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_114_Validator::validate() {
    const auto* total = intOf(validationObject_);
    if (!total) return {};
    return oblbase::judged(!medNumber_ || *medNumber_ <= *total, validationObject_, info_);
}

}  // namespace mirt::rules::oss
