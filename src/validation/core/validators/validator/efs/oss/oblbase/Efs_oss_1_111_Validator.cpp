/*
 * Demands a zero amount in the one period it covers.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_111_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_111_Validator::validate() {
    const Decimal* value = decimalOf(validationObject_);
    if (!value) return {};
    // An absent code also differs from "03", so it ends here with no result too.
    if (periodCode_ != "03") return {};
    return judged(value->isZero(), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
