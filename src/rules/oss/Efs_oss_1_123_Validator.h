#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.123": a positive "РабОпас" (the object) asks for a workplace of class 3.1 to 4.
class Efs_oss_1_123_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_123_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::Ref<model::ClassesValuations> classes)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          classes_(std::move(classes)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::ClassesValuations> classes_;
};

}  // namespace mirt::rules::oss
