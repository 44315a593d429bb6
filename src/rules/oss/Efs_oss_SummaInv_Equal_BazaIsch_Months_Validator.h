#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// A column of one amount block is not above the same column of another: "СуммаИнв" not above
// "БазаИсч" ("ВС.ЕФС-ОСС.1.41" to 1.45), "СуммаНеПодлОбл" not above "СуммаВыплИн" (1.55 to 1.59).
class Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator final : public framework::StaticValidator {
public:
    Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator(framework::ValidationInfo info,
                                                     framework::ValidationObject validationObject,
                                                     oblbase::OptDecimal secondAmount)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          secondAmount_(std::move(secondAmount)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::OptDecimal secondAmount_;
};

}  // namespace mirt::rules::oss
