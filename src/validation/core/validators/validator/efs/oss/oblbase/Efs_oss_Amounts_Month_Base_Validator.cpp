/*
 * Adds up the amounts chosen by the derived rule and compares the sum with the declared one. The
 * derived class supplies getPeriods() and getCorrectCodes(), while validate() fixes the order of
 * the checks.
 */
#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_Amounts_Month_Base_Validator::validate() {
    if (!oblBase_) return {};
    if (!contains(CORRECT_TYPES_, oblBase_->oblBaseType)) return {};
    if (!contains(getCorrectCodes(), periodCode_)) return {};
    const Decimal* value = decimalOf(validationObject_);
    // Without a Decimal in the object a result is still built, whereas the missing inputs around
    // this line end the rule with none.
    if (!value) return UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
    const auto baza = bazaOf(oblBase_->vsego);
    if (!baza) return {};
    std::vector<Decimal> amounts;
    for (const auto& a : getPeriods(*baza)) {
        // One absent amount drops the whole rule, so a partial sum is never compared.
        if (!a) return {};
        amounts.push_back(*a);
    }
    return judged(sameValue(*value, calculateAmounts(amounts)), validationObject_, info_);
}

Decimal Efs_oss_Amounts_Month_Base_Validator::calculateAmounts(const std::vector<Decimal>& amounts) {
    Decimal sum;
    for (const auto& a : amounts) sum = sum + a;
    return sum;
}

OptDecimal Efs_oss_Amounts_Month_Base_Validator::vsegoOf(const Ref<model::OssAmount>& column) {
    return column ? column->vsego : std::nullopt;
}

OptDecimal Efs_oss_Amounts_Month_Base_Validator::summaInvOf(const Ref<model::OssAmount>& column) {
    if (!column) return std::nullopt;
    // A column without summaInv therefore adds zero, while a missing column stops the rule.
    return column->summaInv.value_or(Decimal{});
}

}  // namespace validation::core::validators::validator::efs::oss
