#pragma once

#include "validation/core/validators/validator/efs/oss/Efs_oss_1_6_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.8": the same for "РабОпас".
class Efs_oss_1_8_Validator final : public Efs_oss_1_6_Validator {
public:
    using Efs_oss_1_6_Validator::Efs_oss_1_6_Validator;
};

}  // namespace validation::core::validators::validator::efs::oss
