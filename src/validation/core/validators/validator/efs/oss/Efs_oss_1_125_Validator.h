#pragma once

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.125": "РегНомер" of "Организация" (the object) is neither the insurer's nor the
// insurer-for-whom's, character for character; "ВС.ЕФС-ОСС.1.126": the same for "ИНН".
class Efs_oss_1_125_Validator final : public TableRule<NamedRow> {
public:
    static constexpr std::array<NamedRow, 2> rows{{
        {Oss::VS_EFS_OSS_1_125, "Efs_oss_1_125_Validator"},
        {Oss::VS_EFS_OSS_1_126, "Efs_oss_1_126_Validator"},
    }};

    Efs_oss_1_125_Validator(ValidationInfo info, const NamedRow& row, ValidationObject validationObject, OptText number,
                            OptText numberForWhom)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          number_(std::move(number)),
          numberForWhom_(std::move(numberForWhom)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptText number_;
    OptText numberForWhom_;
};
static_assert(rowsAreConsistent(Efs_oss_1_125_Validator::rows, "Efs_oss_"));

}  // namespace validation::core::validators::validator::efs::oss
