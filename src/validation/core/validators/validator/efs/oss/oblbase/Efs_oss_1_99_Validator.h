#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.99", any period: "Исчислено"/"ВсегоЗаТриМес" of a "СКЕ" line equals the sum of its
// three months; a failure states both amounts.
class Efs_oss_1_99_Validator final : public StaticValidator {
public:
    Efs_oss_1_99_Validator(ValidationInfo info, ValidationObject validationObject, OptType oblBaseType,
                           Ref<model::Ske> ske)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBaseType_(oblBaseType),
          ske_(std::move(ske)),
          CORRECT_TYPES_(typeList()) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptType oblBaseType_;
    Ref<model::Ske> ske_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace validation::core::validators::validator::efs::oss
