#pragma once

#include "validation/core/validators/validator/efs/oss/Efs_oss_1_125_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.126": the same for "ИНН".
class Efs_oss_1_126_Validator final : public Efs_oss_1_125_Validator {
public:
    using Efs_oss_1_125_Validator::Efs_oss_1_125_Validator;
};

}  // namespace validation::core::validators::validator::efs::oss
