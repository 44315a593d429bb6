#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.13": in the first quarter "НаКонец" of "СуммаВыплИн" (the object) is 0.
class Efs_oss_1_13_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_13_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           oblbase::Ref<model::PeriodOss> periodOss)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodOss_(std::move(periodOss)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::PeriodOss> periodOss_;
};

}  // namespace mirt::rules::oss
