/*
 * Declares a rule whose admitted types and period codes are shared by its instances, while each
 * object holds the inputs of one check.
 */
#pragma once

#include "rules/oss/oblbase/OblBaseRuleSupport.h"

namespace mirt::rules::oss::oblbase {

// "ВС.ЕФС-ОСС.1.98", periods "06", "09", "12": "Исчислено"/"ВсегоСНачала" of a "СКЕ" line equals its
// "НаКонец" plus its "ВсегоЗаТриМес".
class Efs_oss_1_98_Validator final : public framework::StaticValidator {
public:
    // Static and const, so the list is built once for the class and not for each object.
    static const TypeList CORRECT_TYPES;
    static const CodeList CORRECT_CODES;

    // Takes the type and the period code already extracted, so a caller with no block or period
    // passes nullopt.
    Efs_oss_1_98_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           OptType oblBaseType, OptText periodCode, Ref<model::Ske> ske)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          oblBaseType_(oblBaseType),
          ske_(std::move(ske)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    OptText periodCode_;
    OptType oblBaseType_;
    Ref<model::Ske> ske_;
};

}  // namespace mirt::rules::oss::oblbase
