#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.119": "Год" (the object, its text) lies between 2023 and the current year.
class Efs_oss_1_119_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_119_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            Today today = {})
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Today today_;
};

}  // namespace mirt::rules::oss
