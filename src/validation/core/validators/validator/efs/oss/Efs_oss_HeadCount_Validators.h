#pragma once

// Head counts of "Численность" against each other and the amounts of "РССВ":
// "ВС.ЕФС-ОСС.1.4", 1.5, 1.6, 1.8 and 1.34.

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// 1.4: positive payments ask for a non-zero "РабПоОбСоцСтрах" (the object).
class Efs_oss_1_4_Validator final : public StaticValidator {
public:
    Efs_oss_1_4_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, Ref<model::Rssv> rssv)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_4_Validator"; }

private:
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

// 1.5: a positive "РабИнв" (the object) asks for a positive "ВсегоСНачала" of "СуммаИнв".
class Efs_oss_1_5_Validator final : public StaticValidator {
public:
    Efs_oss_1_5_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, Ref<model::Rssv> rssv)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_5_Validator"; }

private:
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

// 1.6: "РабИнв" (the object) is not above "РабПоОбСоцСтрах".
class Efs_oss_1_6_Validator : public StaticValidator {
public:
    Efs_oss_1_6_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptInt rabPoObSocStrax)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          rabPoObSocStrax_(rabPoObSocStrax) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_6_Validator"; }

private:
    ValidationObject validationObject_;
    OptInt rabPoObSocStrax_;
};

// 1.8: the same for "РабОпас".
class Efs_oss_1_8_Validator final : public Efs_oss_1_6_Validator {
public:
    using Efs_oss_1_6_Validator::Efs_oss_1_6_Validator;
    std::string_view className() const override { return "Efs_oss_1_8_Validator"; }
};

// 1.34: "РабИнв" 0 asks for a zero "ВсегоСНачала" of "СуммаИнв" (the object).
class Efs_oss_1_34_Validator final : public StaticValidator {
public:
    Efs_oss_1_34_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptInt rabInv)
        : StaticValidator(std::move(id), std::move(info)), validationObject_(std::move(validationObject)), rabInv_(rabInv) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_34_Validator"; }

private:
    ValidationObject validationObject_;
    OptInt rabInv_;
};

}  // namespace validation::core::validators::validator::efs::oss
