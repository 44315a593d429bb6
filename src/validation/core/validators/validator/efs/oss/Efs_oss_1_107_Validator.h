/*
 * Declares the total check for periods after the first quarter, where the amount carried over
 * joins the three months.
 */
#pragma once

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.107": later, "ВсегоСНачала" (the object) is the three months plus "НаКонец".
class Efs_oss_1_107_Validator final : public StaticValidator {
public:
    Efs_oss_1_107_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                            Ref<model::AmountForPeriods> amountForPeriods)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    ValidationResults validate() override;
    // "03" is left out because the first quarter has its own rule, 1_106, without the carried-over
    // amount.
    static constexpr std::array<std::string_view, 3> CORRECT_CODES{"06", "09", "12"};
    // Gives no value when the amounts block is missing, and validate() then returns an empty
    // result.
    OptDecimal calculateThreeMonthAmount() const;

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::AmountForPeriods> amountForPeriods_;
};

}  // namespace validation::core::validators::validator::efs::oss
