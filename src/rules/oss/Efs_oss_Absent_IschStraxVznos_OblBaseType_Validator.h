/*
 * Declares a table of five columns and the validator that checks one of them per instance. Each
 * row pairs an error code with a pointer to a member, so a single validate serves every column by
 * applying row_.amount to the calculated totals. The inputs arrive through the constructor and
 * stay as members until validate reads them.
 */
#pragma once

// With "ОблБаза" and without "ИсчСтрахВзнос", a column of "ИсчислСтрахВзн" is at least the same
// column of "ОблБаза"/"Всего"/"Исчислено": "ВС.ЕФС-ОСС.1.75" to 1.79, one row per column.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

struct CalculatedColumn {
    // A reference, so the row does not own the code; the object must have static storage for the
    // rows to be constexpr.
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    oblbase::OptDecimal model::Calculated::*amount;
};

class Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator final : public framework::TableRule<CalculatedColumn> {
    using C = model::Calculated;

public:
    // The column pointers share one type, so a swapped column would still compile and compare the
    // wrong amounts.
    static constexpr std::array<CalculatedColumn, 5> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_75, "Efs_oss_1_75_Validator", &C::snachalaTotal},
        {oblbase::Oss::VS_EFS_OSS_1_76, "Efs_oss_1_76_Validator", &C::naKonec},
        {oblbase::Oss::VS_EFS_OSS_1_77, "Efs_oss_1_77_Validator", &C::firstMonth},
        {oblbase::Oss::VS_EFS_OSS_1_78, "Efs_oss_1_78_Validator", &C::secondMonth},
        {oblbase::Oss::VS_EFS_OSS_1_79, "Efs_oss_1_79_Validator", &C::thirdMonth},
    }};
    static constexpr std::array<std::int32_t, 3> CORRECT_OBLBASE_TYPE{1, 2, 3};

    Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator(framework::ValidationInfo info, const CalculatedColumn& column,
                                                        framework::ValidationObject validationObject,
                                                        oblbase::Ref<model::IschStraxVznos> ischStraxVznos,
                                                        oblbase::Ref<model::Rssv> rssv)
        : TableRule(std::move(info), column),
          ischStraxVznos_(std::move(ischStraxVznos)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    framework::ValidationResults validate() override;

private:
    oblbase::Ref<model::IschStraxVznos> ischStraxVznos_;
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::Rssv> rssv_;
};
// Checked while compiling, so a table that rowsAreConsistent rejects stops the build.
static_assert(framework::rowsAreConsistent(Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
