#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Ske_Formula_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.103": "Исчислено"/"ТретийМесяц" of a "СКЕ" line against the formula over its "ТретийМесяц".
class Efs_oss_1_103_Validator final : public Efs_oss_Ske_Formula_Validator {
public:
    using Efs_oss_Ske_Formula_Validator::Efs_oss_Ske_Formula_Validator;
    Ref<model::OssAmount> getCheckValue() const override { return column(&model::BazaOss::thirdMonth); }
};

}  // namespace validation::core::validators::validator::efs::oss
