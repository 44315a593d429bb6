/*
 * Compares the declared amount with the vsego sum of three months, once the base type and period
 * "03" allow it.
 */
#include "rules/oss/oblbase/Efs_oss_1_85_Validator.h"

namespace mirt::rules::oss::oblbase {

const TypeList Efs_oss_1_85_Validator::CORRECT_VALUES = typeList();

framework::ValidationResults Efs_oss_1_85_Validator::validate() {
    if (!contains(CORRECT_VALUES, oblBaseType_)) return {};
    if (periodCode_ != "03") return {};
    if (!bazaOss_) return {};
    const auto& b = *bazaOss_;
    const auto vsego = &model::OssAmount::vsego;
    // Months of 100, 150 and 50 give an expected 300; summaInv and naKonec play no part.
    return declaredAgainst(validationObject_,
                           sumOf({field(b.firstMonth, vsego), field(b.secondMonth, vsego), field(b.thirdMonth, vsego)}),
                           info_);
}

}  // namespace mirt::rules::oss::oblbase
