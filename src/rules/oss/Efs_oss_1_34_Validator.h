#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.34": "РабИнв" 0 asks for a zero "ВсегоСНачала" of "СуммаИнв" (the object).
class Efs_oss_1_34_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_34_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, OptInt rabInv)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rabInv_(rabInv) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptInt rabInv_;
};

}  // namespace mirt::rules::oss
