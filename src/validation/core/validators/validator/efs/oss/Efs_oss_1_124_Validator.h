#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.124": a workplace of class 3.1 to 4 asks for positive "ОбщЧисл" (the object) and "ПрошЧисл".
class Efs_oss_1_124_Validator final : public StaticValidator {
public:
    Efs_oss_1_124_Validator(ValidationInfo info, ValidationObject validationObject,
                            Ref<model::ClassesValuations> classes, OptInt medNumber)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          classes_(std::move(classes)),
          medNumber_(medNumber) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::ClassesValuations> classes_;
    OptInt medNumber_;
};

}  // namespace validation::core::validators::validator::efs::oss
