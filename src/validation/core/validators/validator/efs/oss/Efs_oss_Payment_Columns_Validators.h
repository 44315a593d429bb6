#pragma once

// Payments against the non-taxable amounts and the base: "ВС.ЕФС-ОСС.1.12", 1.13 and 1.14
// (1.9, 1.18, 1.21 are CompareTwoValuesValidators, 1.15 to 1.17 CompareValueAndSumValidators).

#include <array>

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// 1.12: "ВсегоСНачала" of "СуммаВыплИн" (the object) is that of "СуммаНеПодлОбл" plus that of "БазаИсч".
class Efs_oss_1_12_Validator final : public StaticValidator {
public:
    Efs_oss_1_12_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, Ref<model::Rssv> rssv)
        : StaticValidator(std::move(id), std::move(info)), validationObject_(std::move(validationObject)), rssv_(std::move(rssv)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_12_Validator"; }

private:
    ValidationObject validationObject_;
    Ref<model::Rssv> rssv_;
};

// 1.13: in the first quarter "НаКонец" of "СуммаВыплИн" (the object) is 0.
class Efs_oss_1_13_Validator final : public StaticValidator {
public:
    Efs_oss_1_13_Validator(std::string id, ValidationInfo info, ValidationObject validationObject,
                           Ref<model::PeriodOss> periodOss)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          periodOss_(std::move(periodOss)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_13_Validator"; }

private:
    ValidationObject validationObject_;
    Ref<model::PeriodOss> periodOss_;
};

// 1.14: later, "НаКонец" of "СуммаВыплИн" (the object) is that of "СуммаНеПодлОбл" plus that of "БазаИсч".
class Efs_oss_1_14_Validator final : public StaticValidator {
public:
    Efs_oss_1_14_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptText periodCode,
                           Ref<model::Rssv> rssv)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          periodCode_(std::move(periodCode)),
          rssv_(std::move(rssv)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_14_Validator"; }
    static constexpr std::array<std::string_view, 3> CORRECT_CODES{"06", "09", "12"};

private:
    ValidationObject validationObject_;
    OptText periodCode_;
    Ref<model::Rssv> rssv_;
};

}  // namespace validation::core::validators::validator::efs::oss
