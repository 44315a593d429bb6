/*
 * Passes a total of zero or more and fails a negative one, for the listed period codes only; an
 * absent total gives no result.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_104_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_104_Validator::validate() {
    const auto* total = decimalOf(validationObject_);
    if (!total) return {};
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    return judged(total->signum() >= 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
