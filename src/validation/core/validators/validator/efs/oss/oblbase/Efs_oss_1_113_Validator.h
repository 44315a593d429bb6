#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.113", periods "06", "09", "12": "ВсегоСНачала" of "Исчислено" of "Всего" of "ОблБаза" equals
// the sum of its three months and "НаКонец".
class Efs_oss_1_113_Validator final : public StaticValidator {
public:
    static const CodeList RIGHT_CODES;

    Efs_oss_1_113_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                            Ref<model::Calculated> calculated)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          calculated_(std::move(calculated)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::Calculated> calculated_;
};

}  // namespace validation::core::validators::validator::efs::oss
