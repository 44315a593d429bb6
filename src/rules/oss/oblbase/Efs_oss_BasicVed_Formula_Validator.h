#pragma once

// A calculated contribution of an "ОсновнойВЭД" line against the formula over one column of its
// "База" at the line's "ТарифУчСкидНадб", in whole roubles: "ВС.ЕФС-ОСС.1.92" to 1.94, one row per
// column.

#include <array>

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

class Efs_oss_BasicVed_Formula_Validator final : public framework::TableRule<BaseColumn> {
    using B = model::BazaOss;

public:
    static constexpr std::array<BaseColumn, 3> rows{{
        {Oss::VS_EFS_OSS_1_92, "Efs_oss_1_92_Validator", &B::firstMonth},
        {Oss::VS_EFS_OSS_1_93, "Efs_oss_1_93_Validator", &B::secondMonth},
        {Oss::VS_EFS_OSS_1_94, "Efs_oss_1_94_Validator", &B::thirdMonth},
    }};

    Efs_oss_BasicVed_Formula_Validator(framework::ValidationInfo info, const BaseColumn& column,
                                       framework::ValidationObject validationObject, Ref<model::BasicVed> basicVed)
        : TableRule(std::move(info), column),
          validationObject_(std::move(validationObject)),
          basicVed_(std::move(basicVed)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Ref<model::BasicVed> basicVed_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_BasicVed_Formula_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss::oblbase
