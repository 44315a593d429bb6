/*
 * Compares the declared amount with vsego of three months plus naKonec, for the listed base types
 * and later periods.
 */
#include "rules/oss/oblbase/Efs_oss_1_86_Validator.h"

namespace mirt::rules::oss::oblbase {

const TypeList Efs_oss_1_86_Validator::CORRECT_VALUES = typeList();
const CodeList Efs_oss_1_86_Validator::CORRECT_CODES = laterPeriodList();

framework::ValidationResults Efs_oss_1_86_Validator::validate() {
    if (!contains(CORRECT_VALUES, oblBaseType_)) return {};
    if (!contains(CORRECT_CODES, periodCode_)) return {};
    if (!bazaOss_) return {};
    const auto& b = *bazaOss_;
    const auto vsego = &model::OssAmount::vsego;
    // With months of 100, 150 and 50 and naKonec 700, the expected amount is 1000; naKonec carries
    // what lies outside the three months.
    return declaredAgainst(validationObject_,
                           sumOf({field(b.firstMonth, vsego), field(b.secondMonth, vsego), field(b.thirdMonth, vsego),
                                  field(b.naKonec, vsego)}),
                           info_);
}

}  // namespace mirt::rules::oss::oblbase
