/*
 * Applies when the stored count is present and zero: the amount must then be zero as well, and an
 * absent amount gives no result.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_34_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_34_Validator::validate() {
    if (!rabInv_ || *rabInv_ != 0) return {};
    const auto* amount = decimalOf(validationObject_);
    if (!amount) return {};
    return judged(amount->isZero(), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
