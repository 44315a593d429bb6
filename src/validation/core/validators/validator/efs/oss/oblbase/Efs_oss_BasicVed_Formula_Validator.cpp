/*
 * Judges a declared contribution by the formula over the column that the derived class returns
 * from getCheckValue(), comparing in whole roubles and giving no result while an input is absent.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_BasicVed_Formula_Validator.h"

namespace validation::core::validators::validator::efs::oss {

bool Efs_oss_BasicVed_Formula_Validator::checkNotNull() const {
    if (!basicVed_ || !basicVed_->totalTarif) return false;
    const auto c = getCheckValue();
    return c && c->summaInv;
}

ValidationResults Efs_oss_BasicVed_Formula_Validator::validate() {
    if (!checkNotNull()) return {};
    const Decimal* declared = decimalOf(validationObject_);
    const auto c = getCheckValue();
    // The column is read without a null check because checkNotNull() has already tested it.
    if (!declared || !c->vsego) return {};
    return judged(matchesInWholeRoubles(*declared, getFormulaValue(*c, *basicVed_->totalTarif)), validationObject_,
                  info_);
}

}  // namespace validation::core::validators::validator::efs::oss
