#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.119": "Год" (the object, its text) lies between 2023 and the current year.
class Efs_oss_1_119_Validator final : public StaticValidator {
public:
    Efs_oss_1_119_Validator(ValidationInfo info, ValidationObject validationObject, Today today = {})
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Today today_;
};

}  // namespace validation::core::validators::validator::efs::oss
