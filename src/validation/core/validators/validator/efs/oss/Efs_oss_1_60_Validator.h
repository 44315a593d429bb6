#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.60": "ТарифУчСкидНадб" of "РССВ" (the object) follows from its tariff, discount and
// surcharge.
class Efs_oss_1_60_Validator final : public StaticValidator {
public:
    Efs_oss_1_60_Validator(ValidationInfo info, ValidationObject validationObject,
                           Ref<model::Rssv> rssv)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;

    // tariff × (1 − discount/100 + surcharge/100); each share and the product to three places,
    // halves away from zero.
    static Decimal getResult(const Decimal& discount, const Decimal& surcharge, const Decimal& tariff);
    static const Decimal ONE_HUNDRED;

private:
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

}  // namespace validation::core::validators::validator::efs::oss
