#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.114": "ОбщЧисл" (the object) is not below "ПрошЧисл".
class Efs_oss_1_114_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_114_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            OptInt medNumber)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          medNumber_(medNumber) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptInt medNumber_;
};

}  // namespace mirt::rules::oss
