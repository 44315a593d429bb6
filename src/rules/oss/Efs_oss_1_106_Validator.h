#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.106": in the first quarter "ВсегоСНачала" (the object) is the sum of the three months.
class Efs_oss_1_106_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_106_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::OptText periodCode, oblbase::Ref<model::AmountForPeriods> amountForPeriods)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    framework::ValidationResults validate() override;
    oblbase::OptDecimal calculateThreeMonthAmount() const;

private:
    framework::ValidationObject validationObject_;
    oblbase::OptText periodCode_;
    oblbase::Ref<model::AmountForPeriods> amountForPeriods_;
};

}  // namespace mirt::rules::oss
