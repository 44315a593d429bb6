/*
 * Requires one amount not to exceed another; equal amounts pass, and a missing one gives no
 * result.
 */
#include "rules/oss/Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator::validate() {
    const auto* value = oblbase::decimalOf(validationObject_);
    if (!value || !secondAmount_) return {};
    return oblbase::judged(*value <= *secondAmount_, validationObject_, info_);
}

}  // namespace mirt::rules::oss
