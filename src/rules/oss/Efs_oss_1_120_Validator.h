#pragma once

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.120": the last quarter of the period of "Период" (the object) has begun.
class Efs_oss_1_120_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_120_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            Today today = {})
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    framework::ValidationResults validate() override;
    // First day of the last quarter of the period: 1 January for "03", 1 October for "12".
    static std::optional<values::LocalDate> periodStart(const model::PeriodOss& period);

private:
    framework::ValidationObject validationObject_;
    Today today_;
};

}  // namespace mirt::rules::oss
