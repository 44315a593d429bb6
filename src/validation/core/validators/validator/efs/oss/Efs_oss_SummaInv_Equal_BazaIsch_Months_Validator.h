#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// A column of one amount block is not above the same column of another: "СуммаИнв" not above
// "БазаИсч" ("ВС.ЕФС-ОСС.1.41" to 1.45), "СуммаНеПодлОбл" not above "СуммаВыплИн" (1.55 to 1.59).
class Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator final : public StaticValidator {
public:
    Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator(ValidationInfo info,
                                                     ValidationObject validationObject, OptDecimal secondAmount)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          secondAmount_(std::move(secondAmount)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptDecimal secondAmount_;
};

}  // namespace validation::core::validators::validator::efs::oss
