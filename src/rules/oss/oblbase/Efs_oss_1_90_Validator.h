/*
 * Declares a rule that takes the whole line and looks up its calculated block in validate, so a
 * line without that block is accepted at construction and simply gives no result.
 */
#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.90", periods "06", "09", "12": "Исчислено"/"ВсегоСНачала" of an "ОсновнойВЭД" line
// equals its "НаКонец" plus its "ВсегоЗаТриМес".
class Efs_oss_1_90_Validator final : public framework::StaticValidator {
public:
    // Shared by all instances, while CORRECT_TYPES_ is built anew for each one.
    static const CodeList CORRECT_PERIODS;

    Efs_oss_1_90_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           OptText periodCode, OptType oblBaseType, Ref<model::BasicVed> basicVed)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBaseType_(oblBaseType),
          periodCode_(std::move(periodCode)),
          basicVed_(std::move(basicVed)),
          CORRECT_TYPES_(typeList()) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptType oblBaseType_;
    OptText periodCode_;
    // Must be the line that the amount under test belongs to; validate does not compare them.
    Ref<model::BasicVed> basicVed_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace mirt::rules::oss::oblbase
