#pragma once

// A month's payments of "СуммаВыплИн" (the object) equal the same month of "СуммаНеПодлОбл" plus
// that of "БазаИсч"; silent without either block or month: "ВС.ЕФС-ОСС.1.15" to 1.17, one row per
// month.

#include <array>

#include "validation/core/validators/TableRule.h"
#include "validation/core/validators/validator/CompareValidators.h"
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_Payment_Month_Validator final : public TableRule<AmountColumn, CompareValueAndSumValidator> {
    using A = model::AmountForPeriods;

public:
    static constexpr std::array<AmountColumn, 3> rows{{
        {Oss::VS_EFS_OSS_1_15, "Efs_oss_1_15_Validator", &A::firstMonth},
        {Oss::VS_EFS_OSS_1_16, "Efs_oss_1_16_Validator", &A::secondMonth},
        {Oss::VS_EFS_OSS_1_17, "Efs_oss_1_17_Validator", &A::thirdMonth},
    }};

    Efs_oss_Payment_Month_Validator(ValidationInfo info, const AmountColumn& month, ValidationObject vo,
                                    const model::Rssv* rssv);
};
static_assert(rowsAreConsistent(Efs_oss_Payment_Month_Validator::rows, "Efs_oss_"));

}  // namespace validation::core::validators::validator::efs::oss
