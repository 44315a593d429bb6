#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.129": with "Тип" 2 of "ОблБаза", at most two "ОсновнойВЭД" lines and no "СКЕ".
class Efs_oss_1_129_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_129_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

}  // namespace mirt::rules::oss::oblbase
