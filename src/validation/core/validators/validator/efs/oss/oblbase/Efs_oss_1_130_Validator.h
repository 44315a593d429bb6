#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.130": with "Тип" 2 of "ОблБаза", "КодПоОКВЭД" of an "ОсновнойВЭД" line equals the
// activity code of the employer that counts (the one for whom the report is filed, when given).
class Efs_oss_1_130_Validator final : public StaticValidator {
public:
    Efs_oss_1_130_Validator(ValidationInfo info, ValidationObject validationObject,
                            Ref<model::OblBase> oblBase, OptText okved)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBase_(std::move(oblBase)),
          okved_(std::move(okved)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::OblBase> oblBase_;
    OptText okved_;
};

}  // namespace validation::core::validators::validator::efs::oss
