/*
 * Checks a running total in the later periods: the carried amount plus three months must equal the
 * declared one.
 */
#include "rules/oss/oblbase/Efs_oss_1_96_Validator.h"

namespace mirt::rules::oss::oblbase {

const TypeList Efs_oss_1_96_Validator::CORRECT_TYPES = typeList();
const CodeList Efs_oss_1_96_Validator::CORRECT_CODES = laterPeriodList();

framework::ValidationResults Efs_oss_1_96_Validator::validate() {
    if (!contains(CORRECT_TYPES, oblBaseType_)) return {};
    if (!contains(CORRECT_CODES, periodCode_)) return {};
    const auto b = ske_ ? bazaOf(ske_->grSumVed) : nullptr;
    if (!b) return {};
    const auto vsego = &model::OssAmount::vsego;
    // With naKonec 100 and months 10, 20 and 30 the declared amount must be 160; if one column or
    // its vsego is absent, there is no result.
    return declaredAgainst(validationObject_,
                           sumOf({field(b->naKonec, vsego), field(b->firstMonth, vsego), field(b->secondMonth, vsego),
                                  field(b->thirdMonth, vsego)}),
                           info_);
}

}  // namespace mirt::rules::oss::oblbase
