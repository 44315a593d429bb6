/*
 * Declares a rule object that takes its inputs at construction and judges them when validate is
 * called.
 */
#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.91": "Исчислено"/"ВсегоЗаТриМес" of an "ОсновнойВЭД" line equals the sum of its
// three months.
class Efs_oss_1_91_Validator final : public framework::StaticValidator {
public:
    Efs_oss_1_91_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           OptType oblBaseType, Ref<model::BasicVed> basicVed)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBaseType_(oblBaseType),
          basicVed_(std::move(basicVed)),
          CORRECT_TYPES_(typeList()) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    // An absent type matches no admitted value, so validate then returns an empty list.
    OptType oblBaseType_;
    // May be null: validate reads that as nothing to compare, not as an error.
    Ref<model::BasicVed> basicVed_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace mirt::rules::oss::oblbase
