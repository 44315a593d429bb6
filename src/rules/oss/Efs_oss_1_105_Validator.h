#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.105": in the first quarter "НаКонец" (the object) is 0.
class Efs_oss_1_105_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_105_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::OptText periodCode)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::OptText periodCode_;
};

}  // namespace mirt::rules::oss
