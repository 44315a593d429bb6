#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.125": "РегНомер" of "Организация" (the object) is neither the insurer's nor the
// insurer-for-whom's, character for character.
class Efs_oss_1_125_Validator : public StaticValidator {
public:
    Efs_oss_1_125_Validator(ValidationInfo info, ValidationObject validationObject, OptText number,
                            OptText numberForWhom)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          number_(std::move(number)),
          numberForWhom_(std::move(numberForWhom)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptText number_;
    OptText numberForWhom_;
};

}  // namespace validation::core::validators::validator::efs::oss
