/*
 * Declares five column rows and a validator that works on one of them at a time. The same
 * row_.amount pointer selects the column in both payment blocks of rssv, while the base amount of
 * that column comes separately as validationObject.
 */
#pragma once

// A column of "БазаИсч" is the payments less the non-taxable amounts of that column:
// "ВС.ЕФС-ОСС.1.24" to 1.28, one row per column.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

class Efs_oss_Difference_Amounts_Validator final : public framework::TableRule<AmountColumn> {
    using A = model::AmountForPeriods;

public:
    static constexpr std::array<AmountColumn, 5> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_24, "Efs_oss_1_24_Validator", &A::totalFromBegin},
        {oblbase::Oss::VS_EFS_OSS_1_25, "Efs_oss_1_25_Validator", &A::toBeginning},
        {oblbase::Oss::VS_EFS_OSS_1_26, "Efs_oss_1_26_Validator", &A::firstMonth},
        {oblbase::Oss::VS_EFS_OSS_1_27, "Efs_oss_1_27_Validator", &A::secondMonth},
        {oblbase::Oss::VS_EFS_OSS_1_28, "Efs_oss_1_28_Validator", &A::thirdMonth},
    }};

    // The object passed in must belong to the column that the row names, since validate does not
    // check that the two match.
    Efs_oss_Difference_Amounts_Validator(framework::ValidationInfo info, const AmountColumn& column,
                                         framework::ValidationObject validationObject, oblbase::Ref<model::Rssv> rssv)
        : TableRule(std::move(info), column), validationObject_(std::move(validationObject)), rssv_(std::move(rssv)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    // Both operands of the subtraction are read from here when validate runs.
    oblbase::Ref<model::Rssv> rssv_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_Difference_Amounts_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
