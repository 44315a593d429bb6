/*
 * Fails when the part exceeds the total, so 4 of 3 fails and 3 of 3 passes; an absent part passes.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_114_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_114_Validator::validate() {
    const auto* total = intOf(validationObject_);
    if (!total) return {};
    return judged(!medNumber_ || *medNumber_ <= *total, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
