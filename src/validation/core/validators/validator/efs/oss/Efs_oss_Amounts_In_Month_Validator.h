#pragma once

// "ВсегоСНачала" of an amount block against its other columns, by period kind:
// "ВС.ЕФС-ОСС.1.10", 1.11, 1.19, 1.20, 1.22, 1.23, 1.35, 1.36, 1.61 and 1.62, one row per code.

#include <array>

#include "validation/core/validators/TableRule.h"
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

struct AmountsInMonthRow {
    const infos::ValidationTypeInfo& code;
    std::string_view name;
    // Half year, nine months, year (codes 06, 09, 12): the three months and "НаКонец"; else the
    // first quarter (code 03): the three months.
    bool laterPeriod;
};

class Efs_oss_Amounts_In_Month_Validator final : public TableRule<AmountsInMonthRow> {
public:
    static constexpr std::array<AmountsInMonthRow, 10> rows{{
        // "СуммаВыплИн"
        {Oss::VS_EFS_OSS_1_10, "Efs_oss_1_10_Validator", false},
        {Oss::VS_EFS_OSS_1_11, "Efs_oss_1_11_Validator", true},
        // "СуммаНеПодлОбл"
        {Oss::VS_EFS_OSS_1_19, "Efs_oss_1_19_Validator", false},
        {Oss::VS_EFS_OSS_1_20, "Efs_oss_1_20_Validator", true},
        // "БазаИсч"
        {Oss::VS_EFS_OSS_1_22, "Efs_oss_1_22_Validator", false},
        {Oss::VS_EFS_OSS_1_23, "Efs_oss_1_23_Validator", true},
        // "СуммаИнв"
        {Oss::VS_EFS_OSS_1_35, "Efs_oss_1_35_Validator", false},
        {Oss::VS_EFS_OSS_1_36, "Efs_oss_1_36_Validator", true},
        // "ИсчислСтрахВзн"
        {Oss::VS_EFS_OSS_1_61, "Efs_oss_1_61_Validator", false},
        {Oss::VS_EFS_OSS_1_62, "Efs_oss_1_62_Validator", true},
    }};

    Efs_oss_Amounts_In_Month_Validator(ValidationInfo info, const AmountsInMonthRow& row,
                                       ValidationObject validationObject, OptText periodOss,
                                       Ref<model::AmountForPeriods> amountForPeriods)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          periodOss_(std::move(periodOss)),
          amountForPeriods_(std::move(amountForPeriods)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptText periodOss_;
    Ref<model::AmountForPeriods> amountForPeriods_;
};
static_assert(rowsAreConsistent(Efs_oss_Amounts_In_Month_Validator::rows, "Efs_oss_"));

}  // namespace validation::core::validators::validator::efs::oss
