#pragma once

// A column of "РССВ" against the same column of "ОблБаза"/"Всего"/"База": "БазаИсч" is at least
// its "Всего" ("ВС.ЕФС-ОСС.1.29" to 1.33), "СуммаИнв" equals its "СуммаИнв" (1.46 to 1.50), one
// row per code.

#include <array>
#include <set>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

struct OblBaseColumn {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    oblbase::Ref<model::OssAmount> model::BazaOss::*column;
    // "СуммаИнв" equals the column's "СуммаИнв", an absent one counting as 0; else the value is at
    // least the column's "Всего".
    bool disabled;
};

class Efs_oss_BazaIsch_OblBaza_Month_Validator final : public framework::TableRule<OblBaseColumn> {
    using B = model::BazaOss;

public:
    static constexpr std::array<OblBaseColumn, 10> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_29, "Efs_oss_1_29_Validator", &B::snachala, false},
        {oblbase::Oss::VS_EFS_OSS_1_30, "Efs_oss_1_30_Validator", &B::naKonec, false},
        {oblbase::Oss::VS_EFS_OSS_1_31, "Efs_oss_1_31_Validator", &B::firstMonth, false},
        {oblbase::Oss::VS_EFS_OSS_1_32, "Efs_oss_1_32_Validator", &B::secondMonth, false},
        {oblbase::Oss::VS_EFS_OSS_1_33, "Efs_oss_1_33_Validator", &B::thirdMonth, false},
        {oblbase::Oss::VS_EFS_OSS_1_46, "Efs_oss_1_46_Validator", &B::snachala, true},
        {oblbase::Oss::VS_EFS_OSS_1_47, "Efs_oss_1_47_Validator", &B::naKonec, true},
        {oblbase::Oss::VS_EFS_OSS_1_48, "Efs_oss_1_48_Validator", &B::firstMonth, true},
        {oblbase::Oss::VS_EFS_OSS_1_49, "Efs_oss_1_49_Validator", &B::secondMonth, true},
        {oblbase::Oss::VS_EFS_OSS_1_50, "Efs_oss_1_50_Validator", &B::thirdMonth, true},
    }};
    // The "Тип" values of "ОблБаза" the rules apply to.
    static inline const std::set<std::int32_t> CORRECT_TYPES{1, 2, 3};

    Efs_oss_BazaIsch_OblBaza_Month_Validator(framework::ValidationInfo info, const OblBaseColumn& column,
                                             framework::ValidationObject validationObject,
                                             oblbase::Ref<model::OblBase> oblBase)
        : TableRule(std::move(info), column),
          validationObject_(std::move(validationObject)),
          oblBase_(std::move(oblBase)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::OblBase> oblBase_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_BazaIsch_OblBaza_Month_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
