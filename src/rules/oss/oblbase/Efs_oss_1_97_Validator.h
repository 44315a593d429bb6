#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.97", period "03": "Исчислено"/"ВсегоСНачала" of a "СКЕ" line equals both the sum
// of its three months and its "ВсегоЗаТриМес"; a failure states the three amounts.
class Efs_oss_1_97_Validator final : public framework::StaticValidator {
public:
    // Keeps the type of the block and the code of the period.
    Efs_oss_1_97_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           const Ref<model::OblBase>& oblBase, const Ref<model::PeriodOss>& periodOss,
                           Ref<model::Calculated> calculated)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(periodOss ? periodOss->code : std::nullopt),
          oblBaseType_(oblBase ? oblBase->oblBaseType : std::nullopt),
          calculated_(std::move(calculated)),
          CORRECT_TYPES_(typeList()) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptText periodCode_;
    OptType oblBaseType_;
    Ref<model::Calculated> calculated_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace mirt::rules::oss::oblbase
