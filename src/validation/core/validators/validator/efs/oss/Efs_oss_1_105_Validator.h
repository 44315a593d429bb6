/*
 * Declares the check that nothing is carried over into the first period of the year.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.105": in the first quarter "НаКонец" (the object) is 0.
class Efs_oss_1_105_Validator final : public StaticValidator {
public:
    Efs_oss_1_105_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    // Compared with "03" alone, so for "06", "09" and "12" the amount is left unjudged by this
    // rule.
    OptText periodCode_;
};

}  // namespace validation::core::validators::validator::efs::oss
