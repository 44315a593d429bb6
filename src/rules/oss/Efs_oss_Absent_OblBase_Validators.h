#pragma once

// Calculated contributions of "ИсчислСтрахВзн" of a report without "ОблБаза" and without
// "ИсчСтрахВзнос", from the base and "ТарифУчСкидНадб" of "РССВ": "Льгота" false
// ("ВС.ЕФС-ОСС.1.65" to 1.69) and true (1.70 to 1.74), one row per column.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// (base − disabled) × tariff / 100 plus 0.6 × disabled × tariff / 100, each quotient to three
// places; passes within 1 or when the rouble rounding of the value meets that of the result.
class Efs_oss_Absent_OblBase_Lgota_False_Validator final : public framework::TableRule<AmountColumn> {
    using A = model::AmountForPeriods;

public:
    static constexpr std::array<AmountColumn, 5> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_65, "Efs_oss_1_65_Validator", &A::totalFromBegin},
        {oblbase::Oss::VS_EFS_OSS_1_66, "Efs_oss_1_66_Validator", &A::toBeginning},
        {oblbase::Oss::VS_EFS_OSS_1_67, "Efs_oss_1_67_Validator", &A::firstMonth},
        {oblbase::Oss::VS_EFS_OSS_1_68, "Efs_oss_1_68_Validator", &A::secondMonth},
        {oblbase::Oss::VS_EFS_OSS_1_69, "Efs_oss_1_69_Validator", &A::thirdMonth},
    }};

    Efs_oss_Absent_OblBase_Lgota_False_Validator(framework::ValidationInfo info, const AmountColumn& column,
                                                 framework::ValidationObject validationObject,
                                                 oblbase::Ref<model::Rssv> rssv,
                                                 oblbase::Ref<model::IschStraxVznos> ischStraxVznos)
        : TableRule(std::move(info), column),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)),
          ischStraxVznos_(std::move(ischStraxVznos)) {}
    framework::ValidationResults validate() override;
    // The expected amount of the row's column; the rate must be present.
    oblbase::Decimal getBigDecimal(const model::Rssv& rssv) const;

    static const oblbase::Decimal ONE_HUNDRED;
    static const oblbase::Decimal ZERO_SIX;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::Rssv> rssv_;
    oblbase::Ref<model::IschStraxVznos> ischStraxVznos_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_Absent_OblBase_Lgota_False_Validator::rows, "Efs_oss_"));

// 0.6 × base × tariff / 100, the quotient at the scale of the product; passes within 1.
class Efs_oss_Absent_OblBase_Lgota_True_Validator final : public framework::TableRule<AmountColumn> {
    using A = model::AmountForPeriods;

public:
    static constexpr std::array<AmountColumn, 5> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_70, "Efs_oss_1_70_Validator", &A::totalFromBegin},
        {oblbase::Oss::VS_EFS_OSS_1_71, "Efs_oss_1_71_Validator", &A::toBeginning},
        {oblbase::Oss::VS_EFS_OSS_1_72, "Efs_oss_1_72_Validator", &A::firstMonth},
        {oblbase::Oss::VS_EFS_OSS_1_73, "Efs_oss_1_73_Validator", &A::secondMonth},
        {oblbase::Oss::VS_EFS_OSS_1_74, "Efs_oss_1_74_Validator", &A::thirdMonth},
    }};

    Efs_oss_Absent_OblBase_Lgota_True_Validator(framework::ValidationInfo info, const AmountColumn& column,
                                                framework::ValidationObject validationObject,
                                                oblbase::Ref<model::Rssv> rssv,
                                                oblbase::Ref<model::IschStraxVznos> ischStraxVznos)
        : TableRule(std::move(info), column),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)),
          ischStraxVznos_(std::move(ischStraxVznos)) {}
    framework::ValidationResults validate() override;
    // The expected amount of the row's column; absent without a base column.
    oblbase::OptDecimal getBigDecimalResult(const model::Rssv& rssv) const;

    static const oblbase::Decimal ONE_HUNDRED;
    static const oblbase::Decimal ZERO_SIX;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::Rssv> rssv_;
    oblbase::Ref<model::IschStraxVznos> ischStraxVznos_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_Absent_OblBase_Lgota_True_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
