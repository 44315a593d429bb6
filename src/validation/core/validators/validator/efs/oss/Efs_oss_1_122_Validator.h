/*
 * Declares a check between two counts, with the number of workplaces as the reported object and
 * the average headcount as the condition.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.122": a positive "Среднесписочная" asks for a positive "КоличРабМест" (the object).
class Efs_oss_1_122_Validator final : public StaticValidator {
public:
    Efs_oss_1_122_Validator(ValidationInfo info, ValidationObject validationObject,
                            OptInt averageHeadcount)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          averageHeadcount_(averageHeadcount) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    // Optional, so an absent headcount stays distinct from a headcount of zero.
    OptInt averageHeadcount_;
};

}  // namespace validation::core::validators::validator::efs::oss
