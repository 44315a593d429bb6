#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.87": "ТарифУчСкидНадб" of an "ОсновнойВЭД" line equals its "СтраховойТариф"
// corrected by the line's own discount and premium, to three decimal places.
class Efs_oss_1_87_Validator final : public framework::StaticValidator {
public:
    static const Decimal COEFFICIENT;

    Efs_oss_1_87_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           Ref<model::BasicVed> basicVed)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          basicVed_(std::move(basicVed)) {}
    framework::ValidationResults validate() override;

    // The expected tariff; absent without the line or its "СтраховойТариф".
    OptDecimal calculateAmount() const;

private:
    framework::ValidationObject validationObject_;
    Ref<model::BasicVed> basicVed_;
};

}  // namespace mirt::rules::oss::oblbase
