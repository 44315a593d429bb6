/*
 * Declares a rule that owns its amount and period code from construction on, so validate() takes
 * no arguments.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.110": "ВсегоСНачала" of "Исчислено" of "Всего" of "ОблБаза" is not negative.
class Efs_oss_1_110_Validator final : public StaticValidator {
public:
    // A CodeList in spite of the name, the list kind used for period codes; as a non-inline static
    // it needs exactly one definition in a source file.
    static const CodeList CORRECT_TYPES;

    Efs_oss_1_110_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    // May be absent, so test it before reading the text.
    OptText periodCode_;
};

}  // namespace validation::core::validators::validator::efs::oss
