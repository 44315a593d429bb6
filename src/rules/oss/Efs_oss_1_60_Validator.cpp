#include "rules/oss/Efs_oss_1_60_Validator.h"

namespace mirt::rules::oss {

const oblbase::Decimal Efs_oss_1_60_Validator::ONE_HUNDRED = oblbase::Decimal::of(100);

oblbase::Decimal Efs_oss_1_60_Validator::getResult(const oblbase::Decimal& discount, const oblbase::Decimal& surcharge,
                                                   const oblbase::Decimal& tariff) {
    const oblbase::Decimal d = discount.divide(ONE_HUNDRED, 3, oblbase::RoundingMode::HALF_UP);
    oblbase::Decimal s = oblbase::Decimal::of(1) - d;
    const oblbase::Decimal p = surcharge.divide(ONE_HUNDRED, 3, oblbase::RoundingMode::HALF_UP);
    s = s + p;
    const oblbase::Decimal m = tariff * s;
    return m.setScale(3, oblbase::RoundingMode::HALF_UP);
}

framework::ValidationResults Efs_oss_1_60_Validator::validate() {
    const auto* rate = oblbase::decimalOf(validationObject_);
    if (!rate || !rssv_ || !rssv_->insuranceTariff || !rssv_->discountTariff || !rssv_->premiumTariff)
        return failed(validationObject_, info_);
    const oblbase::Decimal computed = getResult(*rssv_->discountTariff, *rssv_->premiumTariff, *rssv_->insuranceTariff);
    return oblbase::judged(rate->compareTo(computed) == 0, validationObject_, info_);
}

}  // namespace mirt::rules::oss
