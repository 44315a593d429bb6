#pragma once

// With "ОблБаза" and without "ИсчСтрахВзнос", a column of "ИсчислСтрахВзн" is at least the same
// column of "ОблБаза"/"Всего"/"Исчислено": "ВС.ЕФС-ОСС.1.75" to 1.79.

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator : public StaticValidator {
public:
    Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator(ValidationInfo info,
                                                        ValidationObject validationObject,
                                                        Ref<model::IschStraxVznos> ischStraxVznos,
                                                        Ref<model::Rssv> rssv)
        : StaticValidator(std::move(info)),
          ischStraxVznos_(std::move(ischStraxVznos)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;

    static constexpr std::array<std::int32_t, 3> CORRECT_OBLBASE_TYPE{1, 2, 3};

protected:
    virtual OptDecimal getCalculatedAmount(const model::Calculated& calculated) const = 0;

    Ref<model::IschStraxVznos> ischStraxVznos_;
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

#define MIRT_OSS_TOTAL_CALCULATED_MEMBER(Class, column)                                      \
    class Class final : public Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator {         \
    public:                                                                                  \
        using Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator::                          \
            Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator;                             \
                                                                                             \
    protected:                                                                               \
        OptDecimal getCalculatedAmount(const model::Calculated& calculated) const override { \
            return calculated.column;                                                        \
        }                                                                                    \
    };

MIRT_OSS_TOTAL_CALCULATED_MEMBER(Efs_oss_1_75_Validator, snachalaTotal)
MIRT_OSS_TOTAL_CALCULATED_MEMBER(Efs_oss_1_76_Validator, naKonec)
MIRT_OSS_TOTAL_CALCULATED_MEMBER(Efs_oss_1_77_Validator, firstMonth)
MIRT_OSS_TOTAL_CALCULATED_MEMBER(Efs_oss_1_78_Validator, secondMonth)
MIRT_OSS_TOTAL_CALCULATED_MEMBER(Efs_oss_1_79_Validator, thirdMonth)

#undef MIRT_OSS_TOTAL_CALCULATED_MEMBER

}  // namespace validation::core::validators::validator::efs::oss
