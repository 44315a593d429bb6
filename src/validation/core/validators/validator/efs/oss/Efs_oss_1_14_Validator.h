/*
 * Ties one checked value to the period code and to the block holding its two addends; validate()
 * tests the block and the code before it compares.
 */
#pragma once

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.14": later, "НаКонец" of "СуммаВыплИн" (the object) is that of "СуммаНеПодлОбл" plus that of "БазаИсч".
class Efs_oss_1_14_Validator final : public StaticValidator {
public:
    Efs_oss_1_14_Validator(ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                           Ref<model::Rssv> rssv)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;
    // Codes are text with a leading zero; a code outside the list, such as "03", leaves the rule
    // without a result.
    static constexpr std::array<std::string_view, 3> CORRECT_CODES{"06", "09", "12"};

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    // May be null, and so may the two blocks read from it; validate() then gives no result.
    Ref<model::Rssv> rssv_;
};

}  // namespace validation::core::validators::validator::efs::oss
