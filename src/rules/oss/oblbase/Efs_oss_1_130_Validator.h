#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.130": with "Тип" 2 of "ОблБаза", "КодПоОКВЭД" of an "ОсновнойВЭД" line equals the
// activity code of the employer that counts (the one for whom the report is filed, when given).
class Efs_oss_1_130_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_130_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            Ref<model::OblBase> oblBase, OptText okved)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBase_(std::move(oblBase)),
          okved_(std::move(okved)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Ref<model::OblBase> oblBase_;
    OptText okved_;
};

}  // namespace mirt::rules::oss::oblbase
