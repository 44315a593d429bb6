#pragma once

// Calculated contributions of "ИсчислСтрахВзн" of a report without "ОблБаза" and without
// "ИсчСтрахВзнос", from the base and "ТарифУчСкидНадб" of "РССВ": "Льгота" false
// ("ВС.ЕФС-ОСС.1.65" to 1.69) and true (1.70 to 1.74), one member per column.

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// (base − disabled) × tariff / 100 plus 0.6 × disabled × tariff / 100, each quotient to three
// places; passes within 1 or when the rouble rounding of the value meets that of the result.
class Efs_oss_Absent_OblBase_Lgota_False_Validator : public StaticValidator {
public:
    Efs_oss_Absent_OblBase_Lgota_False_Validator(ValidationInfo info, ValidationObject validationObject,
                                                 Ref<model::Rssv> rssv, Ref<model::IschStraxVznos> ischStraxVznos)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)),
          ischStraxVznos_(std::move(ischStraxVznos)) {}
    ValidationResults validate() override;
    // The expected amount of the member's column; the rate must be present.
    Decimal getBigDecimal(const model::Rssv& rssv) const;

    static const Decimal ONE_HUNDRED;
    static const Decimal ZERO_SIX;

protected:
    virtual OptDecimal getAmount(const model::AmountForPeriods& amounts) const = 0;

    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
    Ref<model::IschStraxVznos> ischStraxVznos_;
};

// 0.6 × base × tariff / 100, the quotient at the scale of the product; passes within 1.
class Efs_oss_Absent_OblBase_Lgota_True_Validator : public StaticValidator {
public:
    Efs_oss_Absent_OblBase_Lgota_True_Validator(ValidationInfo info, ValidationObject validationObject,
                                                Ref<model::Rssv> rssv, Ref<model::IschStraxVznos> ischStraxVznos)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)),
          ischStraxVznos_(std::move(ischStraxVznos)) {}
    ValidationResults validate() override;
    // The expected amount of the member's column; absent without a base column.
    OptDecimal getBigDecimalResult(const model::Rssv& rssv) const;

    static const Decimal ONE_HUNDRED;
    static const Decimal ZERO_SIX;

protected:
    virtual OptDecimal getAmount(const model::AmountForPeriods& amounts) const = 0;

    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
    Ref<model::IschStraxVznos> ischStraxVznos_;
};

#define MIRT_OSS_CALCULATED_MEMBER(Class, Base, column)                                                        \
    class Class final : public Base {                                                                          \
    public:                                                                                                    \
        using Base::Base;                                                                                      \
                                                                                                               \
    protected:                                                                                                 \
        OptDecimal getAmount(const model::AmountForPeriods& amounts) const override { return amounts.column; } \
    };

MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_65_Validator, Efs_oss_Absent_OblBase_Lgota_False_Validator, totalFromBegin)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_66_Validator, Efs_oss_Absent_OblBase_Lgota_False_Validator, toBeginning)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_67_Validator, Efs_oss_Absent_OblBase_Lgota_False_Validator, firstMonth)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_68_Validator, Efs_oss_Absent_OblBase_Lgota_False_Validator, secondMonth)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_69_Validator, Efs_oss_Absent_OblBase_Lgota_False_Validator, thirdMonth)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_70_Validator, Efs_oss_Absent_OblBase_Lgota_True_Validator, totalFromBegin)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_71_Validator, Efs_oss_Absent_OblBase_Lgota_True_Validator, toBeginning)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_72_Validator, Efs_oss_Absent_OblBase_Lgota_True_Validator, firstMonth)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_73_Validator, Efs_oss_Absent_OblBase_Lgota_True_Validator, secondMonth)
MIRT_OSS_CALCULATED_MEMBER(Efs_oss_1_74_Validator, Efs_oss_Absent_OblBase_Lgota_True_Validator, thirdMonth)

#undef MIRT_OSS_CALCULATED_MEMBER

}  // namespace validation::core::validators::validator::efs::oss
