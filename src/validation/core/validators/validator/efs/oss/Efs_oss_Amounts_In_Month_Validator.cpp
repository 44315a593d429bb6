/*
 * Compares the declared total with a sum of the period columns, once the period code fits.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Amounts_In_Month_Validator.h"

namespace validation::core::validators::validator::efs::oss {

OptDecimal Efs_oss_Amounts_In_Month_Validator::calculateAmounts(const std::vector<OptDecimal>& amounts) {
    Decimal sum;
    for (const auto& a : amounts) {
        // One absent column voids the whole sum, so incomplete data gives no result instead of a
        // mismatch.
        if (!a) return std::nullopt;
        sum = sum + *a;
    }
    return sum;
}

std::vector<OptDecimal> Efs_oss_Amounts_In_Month_Validator::months(bool withPreviousPeriods) const {
    // The single absent entry makes calculateAmounts() return nothing; an empty list would yield a
    // sum and be compared.
    if (!amountForPeriods_) return {std::nullopt};
    const auto& a = *amountForPeriods_;
    std::vector<OptDecimal> out{a.firstMonth, a.secondMonth, a.thirdMonth};
    // Months of 10, 20 and 30 with 40 from before then add up to 100.
    if (withPreviousPeriods) out.push_back(a.toBeginning);
    return out;
}

ValidationResults Efs_oss_Amounts_In_Month_Validator::validate() {
    if (!oneOf(periodOss_, getCorrectCodes())) return {};
    const auto* total = decimalOf(validationObject_);
    const auto sum = calculateAmounts(getPeriods());
    if (!total || !sum) return {};
    return judged(total->compareTo(*sum) == 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
