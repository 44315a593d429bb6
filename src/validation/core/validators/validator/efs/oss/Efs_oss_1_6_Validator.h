#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.6": "РабИнв" (the object) is not above "РабПоОбСоцСтрах".
class Efs_oss_1_6_Validator : public StaticValidator {
public:
    Efs_oss_1_6_Validator(ValidationInfo info, ValidationObject validationObject,
                          OptInt rabPoObSocStrax)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rabPoObSocStrax_(rabPoObSocStrax) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptInt rabPoObSocStrax_;
};

}  // namespace validation::core::validators::validator::efs::oss
