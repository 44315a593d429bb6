/*
 * Compares the reported total with the sum of its parts for later periods.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_107_Validator.h"

namespace validation::core::validators::validator::efs::oss {

OptDecimal Efs_oss_1_107_Validator::calculateThreeMonthAmount() const {
    if (!amountForPeriods_) return std::nullopt;
    const auto& a = *amountForPeriods_;
    // With months of 10, 20 and 30 and an opening amount of 40, the total has to be 100.
    return sumOf({a.firstMonth, a.secondMonth, a.thirdMonth, a.toBeginning});
}

ValidationResults Efs_oss_1_107_Validator::validate() {
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    const auto sum = calculateThreeMonthAmount();
    const auto* total = decimalOf(validationObject_);
    // Without a sum or a total there is nothing to compare, so no error is raised.
    if (!sum || !total) return {};
    return judged(total->compareTo(*sum) == 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
