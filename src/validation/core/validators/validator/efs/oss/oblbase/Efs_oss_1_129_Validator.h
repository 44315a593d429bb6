#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.129": with "Тип" 2 of "ОблБаза", at most two "ОсновнойВЭД" lines and no "СКЕ".
class Efs_oss_1_129_Validator final : public StaticValidator {
public:
    Efs_oss_1_129_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
};

}  // namespace validation::core::validators::validator::efs::oss
