#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.99", any period: "Исчислено"/"ВсегоЗаТриМес" of a "СКЕ" line equals the sum of its
// three months; a failure states both amounts.
class Efs_oss_1_99_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_99_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           OptType oblBaseType, Ref<model::Ske> ske)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBaseType_(oblBaseType),
          ske_(std::move(ske)),
          CORRECT_TYPES_(typeList()) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptType oblBaseType_;
    Ref<model::Ske> ske_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace mirt::rules::oss::oblbase
