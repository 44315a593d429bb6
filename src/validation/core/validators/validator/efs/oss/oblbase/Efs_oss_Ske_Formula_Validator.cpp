/*
 * Judges a declared contribution by the formula at the line's insuranceTariff, giving no result
 * while an input is absent.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Ske_Formula_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_Ske_Formula_Validator::validate() {
    const auto baza = ske_ ? bazaOf(ske_->grSumVed) : nullptr;
    const auto c = baza ? (*baza).*row_.column : nullptr;
    if (!c || !c->summaInv) return {};
    const Decimal* declared = decimalOf(validationObject_);
    // A null ske_ cannot get this far: it leaves baza and then c null, which has already returned.
    if (!declared || !c->vsego || !ske_->insuranceTariff) return {};
    return judged(matchesInWholeRoubles(*declared, contributionByFormula(*c, *ske_->insuranceTariff)),
                  validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
