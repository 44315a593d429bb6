#pragma once

#include <array>

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.6": "РабИнв" (the object) is not above "РабПоОбСоцСтрах"; "ВС.ЕФС-ОСС.1.8": the
// same for "РабОпас".
class Efs_oss_1_6_Validator final : public framework::TableRule<framework::NamedRow> {
public:
    static constexpr std::array<framework::NamedRow, 2> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_6, "Efs_oss_1_6_Validator"},
        {oblbase::Oss::VS_EFS_OSS_1_8, "Efs_oss_1_8_Validator"},
    }};

    Efs_oss_1_6_Validator(framework::ValidationInfo info, const framework::NamedRow& row,
                          framework::ValidationObject validationObject, OptInt rabPoObSocStrax)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          rabPoObSocStrax_(rabPoObSocStrax) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptInt rabPoObSocStrax_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_1_6_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
