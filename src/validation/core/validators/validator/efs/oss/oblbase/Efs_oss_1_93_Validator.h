#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_BasicVed_Formula_Validator.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.93": "Исчислено"/"ВторойМесяц" of an "ОсновнойВЭД" line against the formula over its "ВторойМесяц".
class Efs_oss_1_93_Validator final : public Efs_oss_BasicVed_Formula_Validator {
public:
    using Efs_oss_BasicVed_Formula_Validator::Efs_oss_BasicVed_Formula_Validator;
    Ref<model::OssAmount> getCheckValue() const override { return column(&model::BazaOss::secondMonth); }
};

}  // namespace validation::core::validators::validator::efs::oss
