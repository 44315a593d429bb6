#pragma once

// "ВС.ЕФС-ОСС.1.15" to 1.17: a month's payments of "СуммаВыплИн" (the object) equal the same
// month of "СуммаНеПодлОбл" plus that of "БазаИсч"; silent without either block or month.

#include "validation/core/validators/validator/CompareValidators.h"
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_1_15_Validator final : public CompareValueAndSumValidator {
public:
    Efs_oss_1_15_Validator(ValidationInfo info, ValidationObject vo, const model::Rssv* rssv);
};

class Efs_oss_1_16_Validator final : public CompareValueAndSumValidator {
public:
    Efs_oss_1_16_Validator(ValidationInfo info, ValidationObject vo, const model::Rssv* rssv);
};

class Efs_oss_1_17_Validator final : public CompareValueAndSumValidator {
public:
    Efs_oss_1_17_Validator(ValidationInfo info, ValidationObject vo, const model::Rssv* rssv);
};

}  // namespace validation::core::validators::validator::efs::oss
