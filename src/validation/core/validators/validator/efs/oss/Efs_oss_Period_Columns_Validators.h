/*
 * Declares four rules that each keep their own object and period code, and validate() uses that
 * code to decide whether the rule applies at all. The two sum rules also keep the whole amount
 * block, because their object is just the total and the months must come from elsewhere. Their
 * code lists are disjoint, so one report period never triggers both.
 */
#pragma once

// The columns of one amount block of "РССВ" against the period code: "ВС.ЕФС-ОСС.1.104" to 1.107,
// one instance of each per block.

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// 1.104: "ВсегоСНачала" (the object) is not negative.
class Efs_oss_1_104_Validator final : public StaticValidator {
public:
    Efs_oss_1_104_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptText periodCode)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    ValidationResults validate() override;
    // Fixed per class, while the id comes from the constructor, so instances made for different
    // blocks can share this name and still have their own ids.
    std::string_view className() const override { return "Efs_oss_1_104_Validator"; }
    // The codes are two-character text, so "6" is not in the list although "06" is. A code outside
    // it leaves even a negative total unjudged.
    static constexpr std::array<std::string_view, 4> CORRECT_CODES{"03", "06", "09", "12"};

private:
    ValidationObject validationObject_;
    OptText periodCode_;
};

// 1.105: in the first quarter "НаКонец" (the object) is 0.
class Efs_oss_1_105_Validator final : public StaticValidator {
public:
    Efs_oss_1_105_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptText periodCode)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_105_Validator"; }

private:
    ValidationObject validationObject_;
    OptText periodCode_;
};

// 1.106: in the first quarter "ВсегоСНачала" (the object) is the sum of the three months.
class Efs_oss_1_106_Validator final : public StaticValidator {
public:
    // The total and its block arrive separately and nothing here ties them together, so the caller
    // must pass the block the total belongs to.
    Efs_oss_1_106_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                            Ref<model::AmountForPeriods> amountForPeriods)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_106_Validator"; }
    // Does not look at the period code, which validate() tests before calling it. Without a block
    // the result is empty.
    OptDecimal calculateThreeMonthAmount() const;

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    // May be null; the rule then stays silent.
    Ref<model::AmountForPeriods> amountForPeriods_;
};

// 1.107: later, "ВсегоСНачала" (the object) is the three months plus "НаКонец".
class Efs_oss_1_107_Validator final : public StaticValidator {
public:
    Efs_oss_1_107_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                            Ref<model::AmountForPeriods> amountForPeriods)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_107_Validator"; }
    // Leaves out "03", which 1.106 handles without the carried-in amount. Adding it here would
    // make both rules judge the same total.
    static constexpr std::array<std::string_view, 3> CORRECT_CODES{"06", "09", "12"};
    // Not an override of the method in 1.106: the classes are unrelated, and this one adds
    // toBeginning to the three months.
    OptDecimal calculateThreeMonthAmount() const;

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::AmountForPeriods> amountForPeriods_;
};

}  // namespace validation::core::validators::validator::efs::oss
