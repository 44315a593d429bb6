/*
 * Requires a zero amount when the period code is "03"; other periods and an absent amount give an
 * empty result.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_105_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_105_Validator::validate() {
    const auto* atEnd = decimalOf(validationObject_);
    if (!atEnd) return {};
    if (!oneOf(periodCode_, {"03"})) return {};
    return judged(atEnd->isZero(), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
