#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.117": "Всего" of "Оценки" (the object) is the sum of the class counts.
class Efs_oss_1_117_Validator final : public StaticValidator {
public:
    Efs_oss_1_117_Validator(ValidationInfo info, ValidationObject validationObject,
                            Ref<model::Valuations> valuations)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          valuations_(std::move(valuations)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::Valuations> valuations_;
};

}  // namespace validation::core::validators::validator::efs::oss
