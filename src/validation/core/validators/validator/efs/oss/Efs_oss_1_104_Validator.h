/*
 * Declares the sign check of a running total, which depends on the reporting period.
 */
#pragma once

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.104": "ВсегоСНачала" (the object) is not negative.
class Efs_oss_1_104_Validator final : public StaticValidator {
public:
    Efs_oss_1_104_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    ValidationResults validate() override;
    // Codes the rule applies to; with any other code validate() returns an empty result before
    // looking at the sign.
    static constexpr std::array<std::string_view, 4> CORRECT_CODES{"03", "06", "09", "12"};

private:
    ValidationObject validationObject_;
    // Decides only whether the rule applies; a failure is reported on the object.
    OptText periodCode_;
};

}  // namespace validation::core::validators::validator::efs::oss
