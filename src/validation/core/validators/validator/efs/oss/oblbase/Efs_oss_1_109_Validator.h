#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.109": "СуммаИнв" of a column of "База" is not greater than "Всего" of that column.
class Efs_oss_1_109_Validator final : public StaticValidator {
public:
    Efs_oss_1_109_Validator(ValidationInfo info, ValidationObject validationObject, OptDecimal vsego)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          vsego_(std::move(vsego)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptDecimal vsego_;
};

}  // namespace validation::core::validators::validator::efs::oss
