/*
 * Declares a rule that carries the declared amount along with the block it is compared with, plus
 * the type and period that decide whether it applies.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/oblbase/OblBaseRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.86", periods "06", "09", "12": "База"/"СНачала"/"Всего" of an "ОсновнойВЭД" line
// equals "Всего" of its three months and "НаКонец".
class Efs_oss_1_86_Validator final : public StaticValidator {
public:
    // Both lists are shared by all instances and need one definition each in a source file.
    static const TypeList CORRECT_VALUES;
    static const CodeList CORRECT_CODES;

    Efs_oss_1_86_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                           Ref<model::BazaOss> bazaOss, OptType oblBaseType)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          bazaOss_(std::move(bazaOss)),
          oblBaseType_(oblBaseType) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    // The block with the months and naKonec to be added; it may be empty, so check it before use.
    Ref<model::BazaOss> bazaOss_;
    OptType oblBaseType_;
};

}  // namespace validation::core::validators::validator::efs::oss
