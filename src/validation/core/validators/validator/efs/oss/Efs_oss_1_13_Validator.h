/*
 * Declares a rule that keeps the checked value beside the reporting period, so that validate() can
 * work without arguments.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.13": in the first quarter "НаКонец" of "СуммаВыплИн" (the object) is 0.
class Efs_oss_1_13_Validator final : public StaticValidator {
public:
    // Both are taken by value and moved in, so a caller that moves its own arguments avoids a
    // copy.
    Efs_oss_1_13_Validator(ValidationInfo info, ValidationObject validationObject,
                           Ref<model::PeriodOss> periodOss)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodOss_(std::move(periodOss)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::PeriodOss> periodOss_;
};

}  // namespace validation::core::validators::validator::efs::oss
