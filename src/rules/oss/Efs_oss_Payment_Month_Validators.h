#pragma once

// A month's payments of "СуммаВыплИн" (the object) equal the same month of "СуммаНеПодлОбл" plus
// that of "БазаИсч"; silent without either block or month: "ВС.ЕФС-ОСС.1.15" to 1.17, one row per
// month.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/generic/CompareValidators.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

class Efs_oss_Payment_Month_Validator final
    : public framework::TableRule<AmountColumn, generic::CompareValueAndSumValidator> {
    using A = model::AmountForPeriods;

public:
    static constexpr std::array<AmountColumn, 3> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_15, "Efs_oss_1_15_Validator", &A::firstMonth},
        {oblbase::Oss::VS_EFS_OSS_1_16, "Efs_oss_1_16_Validator", &A::secondMonth},
        {oblbase::Oss::VS_EFS_OSS_1_17, "Efs_oss_1_17_Validator", &A::thirdMonth},
    }};

    Efs_oss_Payment_Month_Validator(framework::ValidationInfo info, const AmountColumn& month,
                                    framework::ValidationObject vo, const model::Rssv* rssv);
};
static_assert(framework::rowsAreConsistent(Efs_oss_Payment_Month_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
