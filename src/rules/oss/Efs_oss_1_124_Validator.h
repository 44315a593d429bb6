#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.124": a workplace of class 3.1 to 4 asks for positive "ОбщЧисл" (the object) and "ПрошЧисл".
class Efs_oss_1_124_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_124_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::Ref<model::ClassesValuations> classes, OptInt medNumber)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          classes_(std::move(classes)),
          medNumber_(medNumber) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::ClassesValuations> classes_;
    OptInt medNumber_;
};

}  // namespace mirt::rules::oss
