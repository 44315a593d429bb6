#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.34": "РабИнв" 0 asks for a zero "ВсегоСНачала" of "СуммаИнв" (the object).
class Efs_oss_1_34_Validator final : public StaticValidator {
public:
    Efs_oss_1_34_Validator(ValidationInfo info, ValidationObject validationObject, OptInt rabInv)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rabInv_(rabInv) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptInt rabInv_;
};

}  // namespace validation::core::validators::validator::efs::oss
