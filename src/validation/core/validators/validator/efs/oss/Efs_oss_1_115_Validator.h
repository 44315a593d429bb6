#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.115": a positive "РабОпас" asks for a positive "ОбщЧисл" (the object).
class Efs_oss_1_115_Validator final : public StaticValidator {
public:
    Efs_oss_1_115_Validator(ValidationInfo info, ValidationObject validationObject, OptInt rabOpas)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rabOpas_(rabOpas) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptInt rabOpas_;
};

}  // namespace validation::core::validators::validator::efs::oss
