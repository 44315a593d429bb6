/*
 * Caps one amount by another: 5 against 5 passes, 6 against 5 fails, and an absent limit passes.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_108_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_108_Validator::validate() {
    const auto* disabled = decimalOf(validationObject_);
    if (!disabled) return {};
    return judged(!viplRab_ || *disabled <= *viplRab_, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
