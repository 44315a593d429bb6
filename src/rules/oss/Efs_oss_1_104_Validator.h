/*
 * Declares a sign check on one decimal that applies only to certain period codes.
 */
#pragma once

#include <array>

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.104": "ВсегоСНачала" (the object) is not negative.
class Efs_oss_1_104_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_104_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            oblbase::OptText periodCode)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    framework::ValidationResults validate() override;
    // The codes are texts, so the leading zero is part of each.
    static constexpr std::array<std::string_view, 4> CORRECT_CODES{"03", "06", "09", "12"};

private:
    framework::ValidationObject validationObject_;
    // Decides whether the rule applies; with a code outside CORRECT_CODES even a negative total
    // gives no result.
    oblbase::OptText periodCode_;
};

}  // namespace mirt::rules::oss
