#pragma once

// "СНачала" of "Всего"/"База" of "ОблБаза" against the sum of its other columns, for the period
// codes of the row: "ВС.ЕФС-ОСС.1.81" to 1.84, one row per code.

#include <array>

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

struct BaseMonthsRow {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    // Period codes 06, 09, 12: the three months and "НаКонец"; else code 03: the three months.
    bool laterPeriod;
    // "СуммаИнв" of the columns, 0 for an absent one; else their "Всего".
    bool disabled;
};

class Efs_oss_Amounts_Month_Base_Validator final : public framework::TableRule<BaseMonthsRow> {
public:
    static constexpr std::array<BaseMonthsRow, 4> rows{{
        {Oss::VS_EFS_OSS_1_81, "Efs_oss_1_81_Validator", true, false},
        {Oss::VS_EFS_OSS_1_82, "Efs_oss_1_82_Validator", false, true},
        {Oss::VS_EFS_OSS_1_83, "Efs_oss_1_83_Validator", true, true},
        {Oss::VS_EFS_OSS_1_84, "Efs_oss_1_84_Validator", false, false},
    }};

    Efs_oss_Amounts_Month_Base_Validator(framework::ValidationInfo info, const BaseMonthsRow& row,
                                         framework::ValidationObject validationObject, OptText periodCode,
                                         Ref<model::OblBase> oblBase)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          oblBase_(std::move(oblBase)),
          CORRECT_TYPES_(typeList()) {}

    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::OblBase> oblBase_;
    const TypeList CORRECT_TYPES_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_Amounts_Month_Base_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss::oblbase
