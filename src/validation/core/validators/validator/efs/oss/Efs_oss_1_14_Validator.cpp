/*
 * Checks the object against the sum of two opening columns, but only when both blocks exist and
 * the period code is one of the three listed.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_14_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_14_Validator::validate() {
    if (!rssv_ || !rssv_->nonRefundableAmounts || !rssv_->baseCalculus) return {};
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    return equalsSum(validationObject_, info_,
                     sumOf({rssv_->nonRefundableAmounts->toBeginning, rssv_->baseCalculus->toBeginning}));
}

}  // namespace validation::core::validators::validator::efs::oss
