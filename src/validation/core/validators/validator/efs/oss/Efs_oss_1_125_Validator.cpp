/*
 * Reports a failure when the object's text equals either stored number; without text there is no
 * result, and an absent stored number matches nothing.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_125_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_125_Validator::validate() {
    const auto* number = textOf(validationObject_);
    if (!number) return {};
    if (*number == number_ || *number == numberForWhom_) return failed(validationObject_, info_);
    return {};
}

}  // namespace validation::core::validators::validator::efs::oss
