/*
 * Checks a declared total against the three monthly totals once line type, period code and data
 * block have all passed their guards.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_1_85_Validator.h"

namespace validation::core::validators::validator::efs::oss {

const TypeList Efs_oss_1_85_Validator::CORRECT_VALUES = typeList();

ValidationResults Efs_oss_1_85_Validator::validate() {
    if (!contains(CORRECT_VALUES, oblBaseType_)) return {};
    if (periodCode_ != "03") return {};
    if (!bazaOss_) return {};
    const auto& b = *bazaOss_;
    // A pointer to member lets field() pick the same amount out of each month's block.
    const auto vsego = &model::OssAmount::vsego;
    return declaredAgainst(
        validationObject_,
        sumOf({field(b.firstMonth, vsego), field(b.secondMonth, vsego), field(b.thirdMonth, vsego)}), info_);
}

}  // namespace validation::core::validators::validator::efs::oss
