#pragma once

// A tariff element of "РССВ" (the object) given beside an "ОблБаза" of the row's "Тип":
// "ВС.ЕФС-ОСС.1.63", 1.64 and 1.131, one row per code.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

struct TariffBesideType {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    std::int32_t oblBaseType;
    // Whether an absent element is a pass (true) or no result (false, tested before the base).
    bool absentPasses;
};

class Efs_oss_OblBase_Tariff_Validator final : public framework::TableRule<TariffBesideType> {
public:
    static constexpr std::array<TariffBesideType, 3> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_63, "Efs_oss_1_63_Validator", 3, true},
        {oblbase::Oss::VS_EFS_OSS_1_64, "Efs_oss_1_64_Validator", 1, true},
        {oblbase::Oss::VS_EFS_OSS_1_131, "Efs_oss_1_131_Validator", 2, false},
    }};

    Efs_oss_OblBase_Tariff_Validator(framework::ValidationInfo info, const TariffBesideType& row,
                                     framework::ValidationObject validationObject, oblbase::Ref<model::OblBase> oblBase)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          oblBase_(std::move(oblBase)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::OblBase> oblBase_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_OblBase_Tariff_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
