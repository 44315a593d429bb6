/*
 * Checks a declared amount against three monthly amounts added together, in period "03" only.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_112_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_112_Validator::validate() {
    if (periodCode_ != "03") return {};
    // Has to come before the dereference below, as the block may be absent.
    if (!calculated_) return {};
    const auto& c = *calculated_;
    return declaredAgainst(validationObject_, sumOf({&c.firstMonth, &c.secondMonth, &c.thirdMonth}), info_);
}

}  // namespace validation::core::validators::validator::efs::oss
