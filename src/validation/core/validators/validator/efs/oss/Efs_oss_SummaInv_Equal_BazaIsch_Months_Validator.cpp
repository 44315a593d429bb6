/*
 * Holds an amount to an upper limit: equal amounts satisfy the condition, and an absent amount or
 * limit gives an empty result.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator::validate() {
    const auto* value = decimalOf(validationObject_);
    if (!value || !secondAmount_) return {};
    return judged(*value <= *secondAmount_, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
