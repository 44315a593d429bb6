#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.117": "Всего" of "Оценки" (the object) is the sum of the class counts.
class Efs_oss_1_117_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_117_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::Ref<model::Valuations> valuations)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          valuations_(std::move(valuations)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::Valuations> valuations_;
};

}  // namespace mirt::rules::oss
