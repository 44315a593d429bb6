#include "rules/oss/Efs_oss_1_122_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_122_Validator::validate() {
    if (!atLeastOne(averageHeadcount_)) return {};
    const auto* jobs = intOf(validationObject_);
    if (jobs && *jobs >= 1) return {};
    return failed(validationObject_, info_);
}

}  // namespace mirt::rules::oss
