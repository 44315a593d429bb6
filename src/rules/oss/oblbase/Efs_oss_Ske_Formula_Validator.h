#pragma once

// A calculated contribution of a "СКЕ" line against the formula over one column of its "База" at
// the line's "СтраховойТариф", in whole roubles: "ВС.ЕФС-ОСС.1.100" to 1.103, one row per column.

#include <array>

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

class Efs_oss_Ske_Formula_Validator final : public framework::TableRule<BaseColumn> {
    using B = model::BazaOss;

public:
    static constexpr std::array<BaseColumn, 4> rows{{
        {Oss::VS_EFS_OSS_1_100, "Efs_oss_1_100_Validator", &B::snachala},
        {Oss::VS_EFS_OSS_1_101, "Efs_oss_1_101_Validator", &B::firstMonth},
        {Oss::VS_EFS_OSS_1_102, "Efs_oss_1_102_Validator", &B::secondMonth},
        {Oss::VS_EFS_OSS_1_103, "Efs_oss_1_103_Validator", &B::thirdMonth},
    }};

    Efs_oss_Ske_Formula_Validator(framework::ValidationInfo info, const BaseColumn& column,
                                  framework::ValidationObject validationObject, Ref<model::Ske> ske)
        : TableRule(std::move(info), column), validationObject_(std::move(validationObject)), ske_(std::move(ske)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Ref<model::Ske> ske_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_Ske_Formula_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss::oblbase
