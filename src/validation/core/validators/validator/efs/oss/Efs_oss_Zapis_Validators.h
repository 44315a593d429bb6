#pragma once

// One "Запись" of "ИсчСтрахВзнос": "ВС.ЕФС-ОСС.1.108" (a column's "ВыплИнв" not above its
// "ВыплРаб"), 1.125 and 1.126 (the receiving organisation is not the insurer itself).

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

class Efs_oss_1_108_Validator final : public StaticValidator {
public:
    Efs_oss_1_108_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptDecimal viplRab)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          viplRab_(std::move(viplRab)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_108_Validator"; }

private:
    ValidationObject validationObject_;
    OptDecimal viplRab_;
};

// 1.125: "РегНомер" of "Организация" (the object) is neither the insurer's nor the
// insurer-for-whom's, character for character.
class Efs_oss_1_125_Validator : public StaticValidator {
public:
    Efs_oss_1_125_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptText number,
                            OptText numberForWhom)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          number_(std::move(number)),
          numberForWhom_(std::move(numberForWhom)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_125_Validator"; }

private:
    ValidationObject validationObject_;
    OptText number_;
    OptText numberForWhom_;
};

// 1.126: the same for "ИНН".
class Efs_oss_1_126_Validator final : public Efs_oss_1_125_Validator {
public:
    using Efs_oss_1_125_Validator::Efs_oss_1_125_Validator;
    std::string_view className() const override { return "Efs_oss_1_126_Validator"; }
};

}  // namespace validation::core::validators::validator::efs::oss
