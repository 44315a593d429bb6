#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.122": a positive "Среднесписочная" asks for a positive "КоличРабМест" (the object).
class Efs_oss_1_122_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_122_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            OptInt averageHeadcount)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          averageHeadcount_(averageHeadcount) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptInt averageHeadcount_;
};

}  // namespace mirt::rules::oss
