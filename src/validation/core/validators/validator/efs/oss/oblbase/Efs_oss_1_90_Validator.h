/*
 * Declares a rule that keeps the declared amount and the whole line it came from, since the terms
 * to add are read from that line. With 100 in "НаКонец" and 60 in "ВсегоЗаТриМес", the amount has
 * to be 160.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.90", periods "06", "09", "12": "Исчислено"/"ВсегоСНачала" of an "ОсновнойВЭД" line
// equals its "НаКонец" plus its "ВсегоЗаТриМес".
class Efs_oss_1_90_Validator final : public StaticValidator {
public:
    // Shared by all instances, whereas CORRECT_TYPES_ below is built anew for each one.
    static const CodeList CORRECT_PERIODS;

    Efs_oss_1_90_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                           OptType oblBaseType, Ref<model::BasicVed> basicVed)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          oblBaseType_(oblBaseType),
          periodCode_(std::move(periodCode)),
          basicVed_(std::move(basicVed)),
          CORRECT_TYPES_(typeList()) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptType oblBaseType_;
    OptText periodCode_;
    // May be empty, so it needs a check before the terms are read.
    Ref<model::BasicVed> basicVed_;
    const TypeList CORRECT_TYPES_;
};

}  // namespace validation::core::validators::validator::efs::oss
