#pragma once

#include <array>

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.107": later, "ВсегоСНачала" (the object) is the three months plus "НаКонец".
class Efs_oss_1_107_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_107_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::OptText periodCode, oblbase::Ref<model::AmountForPeriods> amountForPeriods)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    framework::ValidationResults validate() override;
    static constexpr std::array<std::string_view, 3> CORRECT_CODES{"06", "09", "12"};
    oblbase::OptDecimal calculateThreeMonthAmount() const;

private:
    framework::ValidationObject validationObject_;
    oblbase::OptText periodCode_;
    oblbase::Ref<model::AmountForPeriods> amountForPeriods_;
};

}  // namespace mirt::rules::oss
