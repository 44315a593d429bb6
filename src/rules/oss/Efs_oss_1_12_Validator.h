#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.12": "ВсегоСНачала" of "СуммаВыплИн" (the object) is that of "СуммаНеПодлОбл" plus that of "БазаИсч".
class Efs_oss_1_12_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_12_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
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
