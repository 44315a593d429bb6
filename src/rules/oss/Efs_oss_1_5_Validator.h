#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.5": a positive "РабИнв" (the object) asks for a positive "ВсегоСНачала" of "СуммаИнв".
class Efs_oss_1_5_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_5_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                          oblbase::Ref<model::Rssv> rssv)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::Rssv> rssv_;
};

}  // namespace mirt::rules::oss
