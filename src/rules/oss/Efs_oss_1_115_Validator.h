#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.115": a positive "РабОпас" asks for a positive "ОбщЧисл" (the object).
class Efs_oss_1_115_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_115_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            OptInt rabOpas)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rabOpas_(rabOpas) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptInt rabOpas_;
};

}  // namespace mirt::rules::oss
