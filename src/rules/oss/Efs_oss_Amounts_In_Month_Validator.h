#pragma once

// "ВсегоСНачала" of an amount block against its other columns, by period kind:
// "ВС.ЕФС-ОСС.1.10", 1.11, 1.19, 1.20, 1.22, 1.23, 1.35, 1.36, 1.61 and 1.62, one row per code.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

struct AmountsInMonthRow {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    // Half year, nine months, year (codes 06, 09, 12): the three months and "НаКонец"; else the
    // first quarter (code 03): the three months.
    bool laterPeriod;
};

class Efs_oss_Amounts_In_Month_Validator final : public framework::TableRule<AmountsInMonthRow> {
public:
    static constexpr std::array<AmountsInMonthRow, 10> rows{{
        // "СуммаВыплИн"
        {oblbase::Oss::VS_EFS_OSS_1_10, "Efs_oss_1_10_Validator", false},
        {oblbase::Oss::VS_EFS_OSS_1_11, "Efs_oss_1_11_Validator", true},
        // "СуммаНеПодлОбл"
        {oblbase::Oss::VS_EFS_OSS_1_19, "Efs_oss_1_19_Validator", false},
        {oblbase::Oss::VS_EFS_OSS_1_20, "Efs_oss_1_20_Validator", true},
        // "БазаИсч"
        {oblbase::Oss::VS_EFS_OSS_1_22, "Efs_oss_1_22_Validator", false},
        {oblbase::Oss::VS_EFS_OSS_1_23, "Efs_oss_1_23_Validator", true},
        // "СуммаИнв"
        {oblbase::Oss::VS_EFS_OSS_1_35, "Efs_oss_1_35_Validator", false},
        {oblbase::Oss::VS_EFS_OSS_1_36, "Efs_oss_1_36_Validator", true},
        // "ИсчислСтрахВзн"
        {oblbase::Oss::VS_EFS_OSS_1_61, "Efs_oss_1_61_Validator", false},
        {oblbase::Oss::VS_EFS_OSS_1_62, "Efs_oss_1_62_Validator", true},
    }};

    Efs_oss_Amounts_In_Month_Validator(framework::ValidationInfo info, const AmountsInMonthRow& row,
                                       framework::ValidationObject validationObject, oblbase::OptText periodOss,
                                       oblbase::Ref<model::AmountForPeriods> amountForPeriods)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          periodOss_(std::move(periodOss)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::OptText periodOss_;
    oblbase::Ref<model::AmountForPeriods> amountForPeriods_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_Amounts_In_Month_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
