#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.87": "ТарифУчСкидНадб" of an "ОсновнойВЭД" line equals its "СтраховойТариф"
// corrected by the line's own discount and premium, to three decimal places.
class Efs_oss_1_87_Validator final : public StaticValidator {
public:
    static const Decimal COEFFICIENT;

    Efs_oss_1_87_Validator(ValidationInfo info, ValidationObject validationObject,
                           Ref<model::BasicVed> basicVed)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          basicVed_(std::move(basicVed)) {}
    ValidationResults validate() override;

    // The expected tariff; absent without the line or its "СтраховойТариф".
    OptDecimal calculateAmount() const;

private:
    ValidationObject validationObject_;
    Ref<model::BasicVed> basicVed_;
};

}  // namespace validation::core::validators::validator::efs::oss
