/*
 * Fails only when the dependent count is positive and the total is below 1: 2 with 0 fails, 0 with
 * 0 passes.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_115_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_115_Validator::validate() {
    const auto* total = intOf(validationObject_);
    if (!total) return {};
    return judged(!(atLeastOne(rabOpas_) && *total < 1), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
