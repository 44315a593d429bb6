/*
 * Declares a rule that receives its amount and period code at construction, so validate takes no
 * arguments and can be repeated with the same inputs.
 */
#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.110": "ВсегоСНачала" of "Исчислено" of "Всего" of "ОблБаза" is not negative.
class Efs_oss_1_110_Validator final : public framework::StaticValidator {
public:
    // Defined in the .cpp and filled during static initialization, so validate must not run before
    // that.
    static const CodeList CORRECT_TYPES;

    Efs_oss_1_110_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            OptText periodCode)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptText periodCode_;
};

}  // namespace mirt::rules::oss::oblbase
