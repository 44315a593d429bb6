/*
 * Declares a rule that keeps its own amount and period code, both fixed at construction, for a
 * later argument-free validate().
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.111", period "03": "НаКонец" of "Исчислено" of "Всего" of "ОблБаза" is zero.
class Efs_oss_1_111_Validator final : public StaticValidator {
public:
    Efs_oss_1_111_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    ValidationResults validate() override;

private:
    // The same object supplies the amount and receives the error.
    ValidationObject validationObject_;
    // Decides whether the rule applies at all; an absent code counts as another period.
    OptText periodCode_;
};

}  // namespace validation::core::validators::validator::efs::oss
