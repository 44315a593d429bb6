#include "rules/oss/Efs_oss_1_123_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_123_Validator::validate() {
    const auto* harmful = intOf(validationObject_);
    if (!harmful || *harmful < 1) return {};
    if (hasHarmfulClass(classes_)) return {};
    return failed(validationObject_, info_);
}

}  // namespace mirt::rules::oss
