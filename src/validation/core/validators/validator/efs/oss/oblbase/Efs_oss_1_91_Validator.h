/*
 * Declares a rule whose validate() takes no arguments, so the declared amount, the type of the
 * block and the line all enter through the constructor, by value, and are moved into members.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.91": "Исчислено"/"ВсегоЗаТриМес" of an "ОсновнойВЭД" line equals the sum of its
// three months.
class Efs_oss_1_91_Validator final : public StaticValidator {
public:
    Efs_oss_1_91_Validator(ValidationInfo info, ValidationObject validationObject, OptType oblBaseType,
                           Ref<model::BasicVed> basicVed)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBaseType_(oblBaseType),
          basicVed_(std::move(basicVed)),
          CORRECT_TYPES_(typeList()) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptType oblBaseType_;
    Ref<model::BasicVed> basicVed_;
    // Filled from typeList() for each instance; being const, it also rules out assignment between
    // instances.
    const TypeList CORRECT_TYPES_;
};

}  // namespace validation::core::validators::validator::efs::oss
