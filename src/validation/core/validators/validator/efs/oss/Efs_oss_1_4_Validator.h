/*
 * Pairs the checked count with the block that supplies the payment total, which decides whether
 * the count is judged at all.
 */
#pragma once

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// "ВС.ЕФС-ОСС.1.4": positive payments ask for a non-zero "РабПоОбСоцСтрах" (the object).
class Efs_oss_1_4_Validator final : public StaticValidator {
public:
    Efs_oss_1_4_Validator(ValidationInfo info, ValidationObject validationObject, Ref<model::Rssv> rssv)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    // May be null, as may its payment block; validate() treats both like an absent payment and
    // passes.
    Ref<model::Rssv> rssv_;
};

}  // namespace validation::core::validators::validator::efs::oss
