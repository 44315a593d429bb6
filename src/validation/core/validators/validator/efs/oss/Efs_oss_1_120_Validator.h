#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.120": the last quarter of the period of "Период" (the object) has begun.
class Efs_oss_1_120_Validator final : public StaticValidator {
public:
    Efs_oss_1_120_Validator(ValidationInfo info, ValidationObject validationObject, Today today = {})
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    ValidationResults validate() override;
    // First day of the last quarter of the period: 1 January for "03", 1 October for "12".
    static std::optional<common::time::LocalDate> periodStart(const model::PeriodOss& period);

private:
    ValidationObject validationObject_;
    Today today_;
};

}  // namespace validation::core::validators::validator::efs::oss
