#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.108": in one column of one "Запись", "ВыплИнв" (the object) is not above "ВыплРаб".
class Efs_oss_1_108_Validator final : public StaticValidator {
public:
    Efs_oss_1_108_Validator(ValidationInfo info, ValidationObject validationObject, OptDecimal viplRab)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          viplRab_(std::move(viplRab)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptDecimal viplRab_;
};

}  // namespace validation::core::validators::validator::efs::oss
