/*
 * Compares the amount under test with the total given at construction: equal amounts satisfy the
 * rule, and a missing one yields no result.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_109_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_109_Validator::validate() {
    const Decimal* summaInv = decimalOf(validationObject_);
    if (!summaInv || !vsego_) return {};
    return judged(*summaInv <= *vsego_, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
