#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.5": a positive "РабИнв" (the object) asks for a positive "ВсегоСНачала" of "СуммаИнв".
class Efs_oss_1_5_Validator final : public StaticValidator {
public:
    Efs_oss_1_5_Validator(ValidationInfo info, ValidationObject validationObject, Ref<model::Rssv> rssv)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

}  // namespace validation::core::validators::validator::efs::oss
