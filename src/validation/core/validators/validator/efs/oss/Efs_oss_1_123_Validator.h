#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.123": a positive "РабОпас" (the object) asks for a workplace of class 3.1 to 4.
class Efs_oss_1_123_Validator final : public StaticValidator {
public:
    Efs_oss_1_123_Validator(ValidationInfo info, ValidationObject validationObject,
                            Ref<model::ClassesValuations> classes)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          classes_(std::move(classes)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::ClassesValuations> classes_;
};

}  // namespace validation::core::validators::validator::efs::oss
