/*
 * One class serves two rules whose check is the same: the row given at construction tells them
 * apart, while the object supplies the count to compare.
 */
#pragma once

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.6": "РабИнв" (the object) is not above "РабПоОбСоцСтрах"; "ВС.ЕФС-ОСС.1.8": the
// same for "РабОпас".
class Efs_oss_1_6_Validator final : public TableRule<NamedRow> {
public:
    // The array size is part of the type, so a new rule needs both a row and a larger size.
    static constexpr std::array<NamedRow, 2> rows{{
        {Oss::VS_EFS_OSS_1_6, "Efs_oss_1_6_Validator"},
        {Oss::VS_EFS_OSS_1_8, "Efs_oss_1_8_Validator"},
    }};

    Efs_oss_1_6_Validator(ValidationInfo info, const NamedRow& row, ValidationObject validationObject,
                          OptInt rabPoObSocStrax)
        : TableRule(std::move(info), row),
          validationObject_(std::move(validationObject)),
          rabPoObSocStrax_(rabPoObSocStrax) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    // Inclusive upper limit; when absent, validate() returns no result.
    OptInt rabPoObSocStrax_;
};
// Evaluated at compile time, so an inconsistent table stops the build.
static_assert(rowsAreConsistent(Efs_oss_1_6_Validator::rows, "Efs_oss_"));

}  // namespace validation::core::validators::validator::efs::oss
