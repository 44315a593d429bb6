/*
 * Declares a rule over two declared amounts at once, each held as its own validation object so
 * that an error can point at both. With months of 10, 20 and 30, both have to be 60.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.89", period "03": "Исчислено"/"ВсегоСНачала" of an "ОсновнойВЭД" line equals both
// the sum of its three months and its "ВсегоЗаТриМес"; a failure names both elements.
class Efs_oss_1_89_Validator final : public StaticValidator {
public:
    // The first two parameters share a type, so swapping them still compiles and exchanges the two
    // elements.
    Efs_oss_1_89_Validator(ValidationInfo info, ValidationObject validationObjectSnachalaTotal,
                           ValidationObject validationObjectThreeMonthTotal, OptText periodCode, OptType oblBaseType,
                           Ref<model::Calculated> calculated)
        : StaticValidator(std::move(info)),
          validationObjectSnachalaTotal_(std::move(validationObjectSnachalaTotal)),
          validationObjectThreeMonthTotal_(std::move(validationObjectThreeMonthTotal)),
          oblBaseType_(oblBaseType),
          periodCode_(std::move(periodCode)),
          calculated_(std::move(calculated)),
          CORRECT_TYPES_(typeList()) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObjectSnachalaTotal_;
    ValidationObject validationObjectThreeMonthTotal_;
    // Members are initialised in declaration order, so keep this order and the initialiser list in
    // step.
    OptType oblBaseType_;
    OptText periodCode_;
    Ref<model::Calculated> calculated_;
    // A copy per instance, unlike the static lists of some sibling rules; being const, it rules
    // out assigning one validator to another.
    const TypeList CORRECT_TYPES_;
};

}  // namespace validation::core::validators::validator::efs::oss
