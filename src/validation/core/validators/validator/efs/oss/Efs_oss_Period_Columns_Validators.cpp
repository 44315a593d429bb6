/*
 * Judges the columns of one amount block according to the period code. Code 03 brings in the zero
 * test of 1.105 and the three-month sum of 1.106, codes 06, 09 and 12 bring in the longer sum of
 * 1.107, and 1.104 covers all four.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Period_Columns_Validators.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_104_Validator::validate() {
    const auto* total = decimalOf(validationObject_);
    if (!total) return {};
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    // Zero passes; only a total below it fails.
    return judged(total->signum() >= 0, validationObject_, info_);
}

ValidationResults Efs_oss_1_105_Validator::validate() {
    const auto* atEnd = decimalOf(validationObject_);
    if (!atEnd) return {};
    if (!oneOf(periodCode_, {"03"})) return {};
    return judged(atEnd->isZero(), validationObject_, info_);
}

OptDecimal Efs_oss_1_106_Validator::calculateThreeMonthAmount() const {
    if (!amountForPeriods_) return std::nullopt;
    const auto& a = *amountForPeriods_;
    return sumOf({a.firstMonth, a.secondMonth, a.thirdMonth});
}

// The amount carried in from earlier is left out here, since 1.105 asks for 0 there in the same
// period.
ValidationResults Efs_oss_1_106_Validator::validate() {
    if (!oneOf(periodCode_, {"03"})) return {};
    const auto sum = calculateThreeMonthAmount();
    const auto* total = decimalOf(validationObject_);
    if (!sum || !total) return {};
    return judged(total->compareTo(*sum) == 0, validationObject_, info_);
}

OptDecimal Efs_oss_1_107_Validator::calculateThreeMonthAmount() const {
    if (!amountForPeriods_) return std::nullopt;
    const auto& a = *amountForPeriods_;
    // Four terms, despite the name: months of 10, 20 and 30 with 40 in toBeginning need a total of
    // 100, where 1.106 would need 60.
    return sumOf({a.firstMonth, a.secondMonth, a.thirdMonth, a.toBeginning});
}

ValidationResults Efs_oss_1_107_Validator::validate() {
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    const auto sum = calculateThreeMonthAmount();
    const auto* total = decimalOf(validationObject_);
    if (!sum || !total) return {};
    return judged(total->compareTo(*sum) == 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
