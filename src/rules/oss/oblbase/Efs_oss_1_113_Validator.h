#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.113", periods "06", "09", "12": "ВсегоСНачала" of "Исчислено" of "Всего" of "ОблБаза" equals
// the sum of its three months and "НаКонец".
class Efs_oss_1_113_Validator final : public framework::StaticValidator {
public:
    static const CodeList RIGHT_CODES;

    Efs_oss_1_113_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            OptText periodCode, Ref<model::Calculated> calculated)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          calculated_(std::move(calculated)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::Calculated> calculated_;
};

}  // namespace mirt::rules::oss::oblbase
