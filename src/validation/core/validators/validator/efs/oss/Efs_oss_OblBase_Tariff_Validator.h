#pragma once

// A tariff element of "РССВ" (the object) given beside an "ОблБаза" of the row's "Тип":
// "ВС.ЕФС-ОСС.1.63", 1.64 and 1.131, one row per code.

#include <array>

#include "validation/core/validators/TableRule.h"
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

struct TariffBesideType {
    const infos::ValidationTypeInfo& code;
    std::string_view name;
    std::int32_t oblBaseType;
    // Whether an absent element is a pass (true) or no result (false, tested before the base).
    bool absentPasses;
};

class Efs_oss_OblBase_Tariff_Validator final : public TableRule<TariffBesideType> {
public:
    static constexpr std::array<TariffBesideType, 3> rows{{
        {Oss::VS_EFS_OSS_1_63, "Efs_oss_1_63_Validator", 3, true},
        {Oss::VS_EFS_OSS_1_64, "Efs_oss_1_64_Validator", 1, true},
        {Oss::VS_EFS_OSS_1_131, "Efs_oss_1_131_Validator", 2, false},
    }};

    Efs_oss_OblBase_Tariff_Validator(ValidationInfo info, const TariffBesideType& row,
                                     ValidationObject validationObject, Ref<model::OblBase> oblBase)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          oblBase_(std::move(oblBase)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<model::OblBase> oblBase_;
};
static_assert(rowsAreConsistent(Efs_oss_OblBase_Tariff_Validator::rows, "Efs_oss_"));

}  // namespace validation::core::validators::validator::efs::oss
