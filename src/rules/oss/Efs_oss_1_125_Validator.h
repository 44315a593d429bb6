#pragma once

#include <array>

#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

// "ВС.ЕФС-ОСС.1.125": "РегНомер" of "Организация" (the object) is neither the insurer's nor the
// insurer-for-whom's, character for character; "ВС.ЕФС-ОСС.1.126": the same for "ИНН".
class Efs_oss_1_125_Validator final : public framework::TableRule<framework::NamedRow> {
public:
    static constexpr std::array<framework::NamedRow, 2> rows{{
        {oblbase::Oss::VS_EFS_OSS_1_125, "Efs_oss_1_125_Validator"},
        {oblbase::Oss::VS_EFS_OSS_1_126, "Efs_oss_1_126_Validator"},
    }};

    Efs_oss_1_125_Validator(framework::ValidationInfo info, const framework::NamedRow& row,
                            framework::ValidationObject validationObject, oblbase::OptText number,
                            oblbase::OptText numberForWhom)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          number_(std::move(number)),
          numberForWhom_(std::move(numberForWhom)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::OptText number_;
    oblbase::OptText numberForWhom_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_1_125_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
