/*
 * Declares one rule class that serves five columns. The row given at construction supplies the
 * rule code, the class name and the member pointer through which validate() picks both operands.
 */
#pragma once

// A column of "БазаИсч" is the payments less the non-taxable amounts of that column:
// "ВС.ЕФС-ОСС.1.24" to 1.28, one row per column.

#include <array>

#include "validation/core/validators/TableRule.h"
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_Difference_Amounts_Validator final : public TableRule<AmountColumn> {
    using A = model::AmountForPeriods;

public:
    // The pointer selects only the two operands, so the object must already be the base amount of
    // that same column: in the firstMonth row, payments of 100 and non-taxable amounts of 30 need
    // an object of 70.
    static constexpr std::array<AmountColumn, 5> rows{{
        {Oss::VS_EFS_OSS_1_24, "Efs_oss_1_24_Validator", &A::totalFromBegin},
        {Oss::VS_EFS_OSS_1_25, "Efs_oss_1_25_Validator", &A::toBeginning},
        {Oss::VS_EFS_OSS_1_26, "Efs_oss_1_26_Validator", &A::firstMonth},
        {Oss::VS_EFS_OSS_1_27, "Efs_oss_1_27_Validator", &A::secondMonth},
        {Oss::VS_EFS_OSS_1_28, "Efs_oss_1_28_Validator", &A::thirdMonth},
    }};

    Efs_oss_Difference_Amounts_Validator(ValidationInfo info, const AmountColumn& column,
                                         ValidationObject validationObject, Ref<model::Rssv> rssv)
        : TableRule(std::move(info), column), validationObject_(std::move(validationObject)), rssv_(std::move(rssv)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};
// Runs at compile time, so a row that breaks the consistency test stops the build.
static_assert(rowsAreConsistent(Efs_oss_Difference_Amounts_Validator::rows, "Efs_oss_"));

}  // namespace validation::core::validators::validator::efs::oss
