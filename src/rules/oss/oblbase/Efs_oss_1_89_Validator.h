/*
 * Declares a rule over two validation objects, so that a failure can point at both. Their amounts
 * are read from the objects themselves, while the months come from the calculated block; the
 * caller must supply all three from the same line.
 */
#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.89", period "03": "Исчислено"/"ВсегоСНачала" of an "ОсновнойВЭД" line equals both
// the sum of its three months and its "ВсегоЗаТриМес"; a failure names both elements.
class Efs_oss_1_89_Validator final : public framework::StaticValidator {
public:
    // The two objects have the same type, so swapping them still compiles; it would reverse the
    // order of the reported errors.
    Efs_oss_1_89_Validator(framework::ValidationInfo info, framework::ValidationObject validationObjectSnachalaTotal,
                           framework::ValidationObject validationObjectThreeMonthTotal, OptText periodCode,
                           OptType oblBaseType, Ref<model::Calculated> calculated)
        : framework::StaticValidator(std::move(info)),
          validationObjectSnachalaTotal_(std::move(validationObjectSnachalaTotal)),
          validationObjectThreeMonthTotal_(std::move(validationObjectThreeMonthTotal)),
          oblBaseType_(oblBaseType),
          periodCode_(std::move(periodCode)),
          calculated_(std::move(calculated)),
          CORRECT_TYPES_(typeList()) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObjectSnachalaTotal_;
    framework::ValidationObject validationObjectThreeMonthTotal_;
    OptType oblBaseType_;
    OptText periodCode_;
    // Supplies only the three months.
    Ref<model::Calculated> calculated_;
    // Being const, it also rules out assigning one validator to another.
    const TypeList CORRECT_TYPES_;
};

}  // namespace mirt::rules::oss::oblbase
