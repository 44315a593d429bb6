#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.3": without "ОблБаза", "РССВ" gives all four tariff elements.
class Efs_oss_1_3_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_3_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

}  // namespace mirt::rules::oss
