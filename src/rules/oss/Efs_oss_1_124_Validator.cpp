#include "rules/oss/Efs_oss_1_124_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_124_Validator::validate() {
    if (!hasHarmfulClass(classes_)) return {};
    const auto* total = intOf(validationObject_);
    if (!total || *total < 1) return failed(validationObject_, info_);
    if (medNumber_ && *medNumber_ < 1) return failed(validationObject_, info_);
    return {};
}

}  // namespace mirt::rules::oss
