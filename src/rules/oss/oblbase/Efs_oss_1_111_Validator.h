/*
 * Declares a rule whose two inputs are set once by the constructor and then read by validate,
 * which changes neither of them.
 */
#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.111", period "03": "НаКонец" of "Исчислено" of "Всего" of "ОблБаза" is zero.
class Efs_oss_1_111_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_111_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            OptText periodCode)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    // Decides whether the rule applies at all; it is not part of the comparison with zero.
    OptText periodCode_;
};

}  // namespace mirt::rules::oss::oblbase
