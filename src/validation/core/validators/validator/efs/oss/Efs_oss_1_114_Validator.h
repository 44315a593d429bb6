/*
 * Declares the check that a part of a headcount does not exceed the whole, with the whole as the
 * reported object.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.114": "ОбщЧисл" (the object) is not below "ПрошЧисл".
class Efs_oss_1_114_Validator final : public StaticValidator {
public:
    Efs_oss_1_114_Validator(ValidationInfo info, ValidationObject validationObject, OptInt medNumber)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          medNumber_(medNumber) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    // When absent, any total that is present passes.
    OptInt medNumber_;
};

}  // namespace validation::core::validators::validator::efs::oss
