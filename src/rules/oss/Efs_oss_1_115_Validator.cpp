#include "rules/oss/Efs_oss_1_115_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_115_Validator::validate() {
    const auto* total = intOf(validationObject_);
    if (!total) return {};
    return oblbase::judged(!(atLeastOne(rabOpas_) && *total < 1), validationObject_, info_);
}

}  // namespace mirt::rules::oss
