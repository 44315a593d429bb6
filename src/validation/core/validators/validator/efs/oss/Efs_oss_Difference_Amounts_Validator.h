#pragma once

// A column of "БазаИсч" is the payments less the non-taxable amounts of that column:
// "ВС.ЕФС-ОСС.1.24" to 1.28.

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_Difference_Amounts_Validator : public StaticValidator {
public:
    Efs_oss_Difference_Amounts_Validator(ValidationInfo info, ValidationObject validationObject,
                                         Ref<model::Rssv> rssv)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;

protected:
    virtual OptDecimal getAmount(const model::AmountForPeriods& amounts) const = 0;

    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

#define MIRT_OSS_DIFFERENCE_MEMBER(Class, column)                                                              \
    class Class final : public Efs_oss_Difference_Amounts_Validator {                                          \
    public:                                                                                                    \
        using Efs_oss_Difference_Amounts_Validator::Efs_oss_Difference_Amounts_Validator;                      \
                                                                                                               \
    protected:                                                                                                 \
        OptDecimal getAmount(const model::AmountForPeriods& amounts) const override { return amounts.column; } \
    };

MIRT_OSS_DIFFERENCE_MEMBER(Efs_oss_1_24_Validator, totalFromBegin)
MIRT_OSS_DIFFERENCE_MEMBER(Efs_oss_1_25_Validator, toBeginning)
MIRT_OSS_DIFFERENCE_MEMBER(Efs_oss_1_26_Validator, firstMonth)
MIRT_OSS_DIFFERENCE_MEMBER(Efs_oss_1_27_Validator, secondMonth)
MIRT_OSS_DIFFERENCE_MEMBER(Efs_oss_1_28_Validator, thirdMonth)

#undef MIRT_OSS_DIFFERENCE_MEMBER

}  // namespace validation::core::validators::validator::efs::oss
