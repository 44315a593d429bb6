#pragma once

// "ВсегоСНачала" of an amount block against its other columns, by period kind:
// "ВС.ЕФС-ОСС.1.10", 1.11, 1.19, 1.20, 1.22, 1.23, 1.35, 1.36, 1.61 and 1.62.

#include <array>
#include <span>
#include <vector>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_Amounts_In_Month_Validator : public StaticValidator {
public:
    Efs_oss_Amounts_In_Month_Validator(ValidationInfo info, ValidationObject validationObject,
                                       OptText periodOss, Ref<model::AmountForPeriods> amountForPeriods)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodOss_(std::move(periodOss)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    ValidationResults validate() override;
    // The sum of the amounts, exactly; absent when one of them is.
    static OptDecimal calculateAmounts(const std::vector<OptDecimal>& amounts);

protected:
    virtual std::vector<OptDecimal> getPeriods() const = 0;
    virtual std::span<const std::string_view> getCorrectCodes() const = 0;

    // The three months, and "НаКонец" after them for the longer periods.
    std::vector<OptDecimal> months(bool withPreviousPeriods) const;

    ValidationObject validationObject_;
    OptText periodOss_;
    Ref<model::AmountForPeriods> amountForPeriods_;
};

// First quarter: "ВсегоСНачала" is the three months.
class Efs_oss_FirstQuarter_Amounts_Validator : public Efs_oss_Amounts_In_Month_Validator {
public:
    using Efs_oss_Amounts_In_Month_Validator::Efs_oss_Amounts_In_Month_Validator;

protected:
    std::vector<OptDecimal> getPeriods() const override { return months(false); }
    std::span<const std::string_view> getCorrectCodes() const override { return CORRECT_CODES; }
    static constexpr std::array<std::string_view, 1> CORRECT_CODES{"03"};
};

// Half year, nine months, year: "ВсегоСНачала" is the three months and "НаКонец".
class Efs_oss_LaterPeriod_Amounts_Validator : public Efs_oss_Amounts_In_Month_Validator {
public:
    using Efs_oss_Amounts_In_Month_Validator::Efs_oss_Amounts_In_Month_Validator;

protected:
    std::vector<OptDecimal> getPeriods() const override { return months(true); }
    std::span<const std::string_view> getCorrectCodes() const override { return CORRECT_CODES; }
    static constexpr std::array<std::string_view, 3> CORRECT_CODES{"06", "09", "12"};
};

#define MIRT_OSS_AMOUNTS_MEMBER(Class, Base)                           \
    class Class final : public Base {                                  \
    public:                                                            \
        using Base::Base;                                              \
    };

// "СуммаВыплИн"
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_10_Validator, Efs_oss_FirstQuarter_Amounts_Validator)
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_11_Validator, Efs_oss_LaterPeriod_Amounts_Validator)
// "СуммаНеПодлОбл"
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_19_Validator, Efs_oss_FirstQuarter_Amounts_Validator)
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_20_Validator, Efs_oss_LaterPeriod_Amounts_Validator)
// "БазаИсч"
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_22_Validator, Efs_oss_FirstQuarter_Amounts_Validator)
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_23_Validator, Efs_oss_LaterPeriod_Amounts_Validator)
// "СуммаИнв"
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_35_Validator, Efs_oss_FirstQuarter_Amounts_Validator)
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_36_Validator, Efs_oss_LaterPeriod_Amounts_Validator)
// "ИсчислСтрахВзн"
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_61_Validator, Efs_oss_FirstQuarter_Amounts_Validator)
MIRT_OSS_AMOUNTS_MEMBER(Efs_oss_1_62_Validator, Efs_oss_LaterPeriod_Amounts_Validator)

#undef MIRT_OSS_AMOUNTS_MEMBER

}  // namespace validation::core::validators::validator::efs::oss
