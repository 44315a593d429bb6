/*
 * Describes five rules as data: each row joins a rule code and a name to a pointer to the column
 * it concerns. One validator class takes a row at construction together with the report parts, so
 * all five columns share a single validate().
 */
#pragma once

// With "ОблБаза" and without "ИсчСтрахВзнос", a column of "ИсчислСтрахВзн" is at least the same
// column of "ОблБаза"/"Всего"/"Исчислено": "ВС.ЕФС-ОСС.1.75" to 1.79, one row per column.

#include <array>

#include "validation/core/validators/TableRule.h"
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// The reference member means that a row cannot be reassigned and that the code it refers to must
// outlive it.
struct CalculatedColumn {
    const infos::ValidationTypeInfo& code;
    std::string_view name;
    // Pointer to member: applied to a model::Calculated with .* it picks the row's column, so no
    // switch over rule codes is needed.
    OptDecimal model::Calculated::*amount;
};

class Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator final : public TableRule<CalculatedColumn> {
    using C = model::Calculated;

public:
    // The size must grow with the list, since a surplus row does not compile.
    static constexpr std::array<CalculatedColumn, 5> rows{{
        {Oss::VS_EFS_OSS_1_75, "Efs_oss_1_75_Validator", &C::snachalaTotal},
        {Oss::VS_EFS_OSS_1_76, "Efs_oss_1_76_Validator", &C::naKonec},
        {Oss::VS_EFS_OSS_1_77, "Efs_oss_1_77_Validator", &C::firstMonth},
        {Oss::VS_EFS_OSS_1_78, "Efs_oss_1_78_Validator", &C::secondMonth},
        {Oss::VS_EFS_OSS_1_79, "Efs_oss_1_79_Validator", &C::thirdMonth},
    }};
    static constexpr std::array<std::int32_t, 3> CORRECT_OBLBASE_TYPE{1, 2, 3};

    Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator(ValidationInfo info, const CalculatedColumn& column,
                                                        ValidationObject validationObject,
                                                        Ref<model::IschStraxVznos> ischStraxVznos,
                                                        Ref<model::Rssv> rssv)
        : TableRule(std::move(info), column),
          ischStraxVznos_(std::move(ischStraxVznos)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;

private:
    Ref<model::IschStraxVznos> ischStraxVznos_;
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};
static_assert(rowsAreConsistent(Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator::rows, "Efs_oss_"));

}  // namespace validation::core::validators::validator::efs::oss
