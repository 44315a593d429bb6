#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Ske_Formula_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.101": "Исчислено"/"ПервыйМесяц" of a "СКЕ" line against the formula over its "ПервыйМесяц".
class Efs_oss_1_101_Validator final : public Efs_oss_Ske_Formula_Validator {
public:
    using Efs_oss_Ske_Formula_Validator::Efs_oss_Ske_Formula_Validator;
    Ref<model::OssAmount> getCheckValue() const override { return column(&model::BazaOss::firstMonth); }
};

}  // namespace validation::core::validators::validator::efs::oss
