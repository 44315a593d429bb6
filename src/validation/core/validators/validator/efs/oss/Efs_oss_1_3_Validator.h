/*
 * The rule takes no input besides the checked object, since the block it inspects is that object.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.3": without "ОблБаза", "РССВ" gives all four tariff elements.
class Efs_oss_1_3_Validator final : public StaticValidator {
public:
    Efs_oss_1_3_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    // Must hold a model::Rssv block for the rule to act; otherwise validate() returns no result.
    ValidationObject validationObject_;
};

}  // namespace validation::core::validators::validator::efs::oss
