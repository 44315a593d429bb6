/*
 * Computes the expected tariff from a line's base tariff, discount and premium, and compares the
 * declared one with it.
 */
#include "rules/oss/oblbase/Efs_oss_1_87_Validator.h"

namespace mirt::rules::oss::oblbase {

const Decimal Efs_oss_1_87_Validator::COEFFICIENT = Decimal::parse("0.01");

namespace {

// An absent percentage counts as 0 and leaves the tariff unchanged.
Decimal percentOrZero(const OptDecimal& value) { return value ? value->setScale(3, RoundingMode::HALF_UP) : Decimal{}; }

}  // namespace

OptDecimal Efs_oss_1_87_Validator::calculateAmount() const {
    if (!basicVed_ || !basicVed_->insuranceTariff) return std::nullopt;
    const Decimal d = percentOrZero(basicVed_->discountTariff);
    const Decimal p = percentOrZero(basicVed_->premiumTariff);
    // Discount 10 and premium 5 give 1 - 0.10 + 0.05 = 0.95; a tariff of 1.1 then becomes 1.045.
    const Decimal f = (Decimal::of(1) - d * COEFFICIENT) + p * COEFFICIENT;
    return (f * *basicVed_->insuranceTariff).setScale(3, RoundingMode::HALF_UP);
}

framework::ValidationResults Efs_oss_1_87_Validator::validate() {
    return declaredAgainst(validationObject_, calculateAmount(), info_);
}

}  // namespace mirt::rules::oss::oblbase
