/*
 * Runs the contribution formula on the column chosen by the table row, using the line's own
 * tariff.
 */
#include "rules/oss/oblbase/Efs_oss_Ske_Formula_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_Ske_Formula_Validator::validate() {
    const auto baza = ske_ ? bazaOf(ske_->grSumVed) : nullptr;
    const auto c = baza ? (*baza).*row_.column : nullptr;
    if (!c || !c->summaInv) return {};
    const Decimal* declared = decimalOf(validationObject_);
    // ske_ needs no null test here: a non-null c could only be reached through it.
    if (!declared || !c->vsego || !ske_->insuranceTariff) return {};
    return judged(matchesInWholeRoubles(*declared, contributionByFormula(*c, *ske_->insuranceTariff)),
                  validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
