/*
 * Applies the contribution formula to the column named by the table row and accepts the
 * neighbouring whole-rouble values.
 */
#include "rules/oss/oblbase/Efs_oss_BasicVed_Formula_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_BasicVed_Formula_Validator::validate() {
    if (!basicVed_ || !basicVed_->totalTarif) return {};
    const auto baza = bazaOf(basicVed_->grSumVed);
    const auto c = baza ? (*baza).*row_.column : nullptr;
    if (!c || !c->summaInv) return {};
    const Decimal* declared = decimalOf(validationObject_);
    // Together with the summaInv check above, this meets the precondition of
    // contributionByFormula, which dereferences both amounts unchecked.
    if (!declared || !c->vsego) return {};
    return judged(matchesInWholeRoubles(*declared, contributionByFormula(*c, *basicVed_->totalTarif)),
                  validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
