#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.109": "СуммаИнв" of a column of "База" is not greater than "Всего" of that column.
class Efs_oss_1_109_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_109_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            OptDecimal vsego)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          vsego_(std::move(vsego)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptDecimal vsego_;
};

}  // namespace mirt::rules::oss::oblbase
