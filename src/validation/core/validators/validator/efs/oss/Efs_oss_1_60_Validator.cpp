/*
 * Recomputes the final rate from tariff, discount and surcharge and demands that the declared one
 * equal it, with no tolerance.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_60_Validator.h"

namespace validation::core::validators::validator::efs::oss {

const Decimal Efs_oss_1_60_Validator::ONE_HUNDRED = Decimal::of(100);

// Tariff 0.9, discount 10 and surcharge 5 give 0.9 × (1 − 0.100 + 0.050) = 0.855.
Decimal Efs_oss_1_60_Validator::getResult(const Decimal& discount, const Decimal& surcharge, const Decimal& tariff) {
    // Rounding each share before the sum affects the result: a discount of 12.25 becomes 0.123,
    // not 0.1225.
    const Decimal d = discount.divide(ONE_HUNDRED, 3, RoundingMode::HALF_UP);
    Decimal s = Decimal::of(1) - d;
    const Decimal p = surcharge.divide(ONE_HUNDRED, 3, RoundingMode::HALF_UP);
    s = s + p;
    const Decimal m = tariff * s;
    return m.setScale(3, RoundingMode::HALF_UP);
}

ValidationResults Efs_oss_1_60_Validator::validate() {
    const auto* rate = decimalOf(validationObject_);
    // A missing input is a failure here, not a skipped check, and this test must precede the
    // dereferences below.
    if (!rate || !rssv_ || !rssv_->insuranceTariff || !rssv_->discountTariff || !rssv_->premiumTariff)
        return failed(validationObject_, info_);
    const Decimal computed = getResult(*rssv_->discountTariff, *rssv_->premiumTariff, *rssv_->insuranceTariff);
    return judged(rate->compareTo(computed) == 0, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
