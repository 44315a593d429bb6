#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.95", period "03": "База"/"СНачала"/"Всего" of a "СКЕ" line equals "Всего" of its
// three months.
class Efs_oss_1_95_Validator final : public framework::StaticValidator {
public:
    // Keeps the type of the block and the code of the period.
    Efs_oss_1_95_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           const Ref<model::OblBase>& oblBase, const Ref<model::PeriodOss>& periodOss,
                           Ref<model::Ske> ske)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(periodOss ? periodOss->code : std::nullopt),
          oblBaseType_(oblBase ? oblBase->oblBaseType : std::nullopt),
          ske_(std::move(ske)),
          CORRECT_TYPES_(typeList()) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptText periodCode_;
    OptType oblBaseType_;
    Ref<model::Ske> ske_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace mirt::rules::oss::oblbase
