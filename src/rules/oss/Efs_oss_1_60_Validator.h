#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.60": "ТарифУчСкидНадб" of "РССВ" (the object) follows from its tariff, discount and
// surcharge.
class Efs_oss_1_60_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_60_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           oblbase::Ref<model::Rssv> rssv)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    framework::ValidationResults validate() override;

    // tariff × (1 − discount/100 + surcharge/100); each share and the product to three places,
    // halves away from zero.
    static oblbase::Decimal getResult(const oblbase::Decimal& discount, const oblbase::Decimal& surcharge,
                                      const oblbase::Decimal& tariff);
    static const oblbase::Decimal ONE_HUNDRED;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::Rssv> rssv_;
};

}  // namespace mirt::rules::oss
