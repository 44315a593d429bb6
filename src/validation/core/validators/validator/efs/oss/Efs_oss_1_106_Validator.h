/*
 * Declares the first-quarter total check, which holds the reported total as the object and the
 * monthly amounts beside it. Its counterpart for the later periods is the 1_107 rule.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.106": in the first quarter "ВсегоСНачала" (the object) is the sum of the three months.
class Efs_oss_1_106_Validator final : public StaticValidator {
public:
    Efs_oss_1_106_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                            Ref<model::AmountForPeriods> amountForPeriods)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    ValidationResults validate() override;
    // The optional result keeps "no sum available" apart from a sum of zero.
    OptDecimal calculateThreeMonthAmount() const;

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::AmountForPeriods> amountForPeriods_;
};

}  // namespace validation::core::validators::validator::efs::oss
