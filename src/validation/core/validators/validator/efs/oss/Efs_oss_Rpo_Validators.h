#pragma once

// Medical examinations and the workplace assessment of "РПО": "ВС.ЕФС-ОСС.1.114", 1.115, 1.117,
// 1.122, 1.123 and 1.124 (1.116 is a CompareTwoValuesValidator).

#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::validator::efs::oss {

// A workplace of class 3.1 to 4: one of the subclass counts or "Класс4" at least 1.
bool hasHarmfulClass(const Ref<model::ClassesValuations>& classes);

// 1.114: "ОбщЧисл" (the object) is not below "ПрошЧисл".
class Efs_oss_1_114_Validator final : public StaticValidator {
public:
    Efs_oss_1_114_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptInt medNumber)
        : StaticValidator(std::move(id), std::move(info)), validationObject_(std::move(validationObject)), medNumber_(medNumber) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_114_Validator"; }

private:
    ValidationObject validationObject_;
    OptInt medNumber_;
};

// 1.115: a positive "РабОпас" asks for a positive "ОбщЧисл" (the object).
class Efs_oss_1_115_Validator final : public StaticValidator {
public:
    Efs_oss_1_115_Validator(std::string id, ValidationInfo info, ValidationObject validationObject, OptInt rabOpas)
        : StaticValidator(std::move(id), std::move(info)), validationObject_(std::move(validationObject)), rabOpas_(rabOpas) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_115_Validator"; }

private:
    ValidationObject validationObject_;
    OptInt rabOpas_;
};

// 1.117: "Всего" of "Оценки" (the object) is the sum of the class counts.
class Efs_oss_1_117_Validator final : public StaticValidator {
public:
    Efs_oss_1_117_Validator(std::string id, ValidationInfo info, ValidationObject validationObject,
                            Ref<model::Valuations> valuations)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          valuations_(std::move(valuations)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_117_Validator"; }

private:
    ValidationObject validationObject_;
    Ref<model::Valuations> valuations_;
};

// 1.122: a positive "Среднесписочная" asks for a positive "КоличРабМест" (the object).
class Efs_oss_1_122_Validator final : public StaticValidator {
public:
    Efs_oss_1_122_Validator(std::string id, ValidationInfo info, ValidationObject validationObject,
                            OptInt averageHeadcount)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          averageHeadcount_(averageHeadcount) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_122_Validator"; }

private:
    ValidationObject validationObject_;
    OptInt averageHeadcount_;
};

// 1.123: a positive "РабОпас" (the object) asks for a workplace of class 3.1 to 4.
class Efs_oss_1_123_Validator final : public StaticValidator {
public:
    Efs_oss_1_123_Validator(std::string id, ValidationInfo info, ValidationObject validationObject,
                            Ref<model::ClassesValuations> classes)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          classes_(std::move(classes)) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_123_Validator"; }

private:
    ValidationObject validationObject_;
    Ref<model::ClassesValuations> classes_;
};

// 1.124: a workplace of class 3.1 to 4 asks for positive "ОбщЧисл" (the object) and "ПрошЧисл".
class Efs_oss_1_124_Validator final : public StaticValidator {
public:
    Efs_oss_1_124_Validator(std::string id, ValidationInfo info, ValidationObject validationObject,
                            Ref<model::ClassesValuations> classes, OptInt medNumber)
        : StaticValidator(std::move(id), std::move(info)),
          validationObject_(std::move(validationObject)),
          classes_(std::move(classes)),
          medNumber_(medNumber) {}
    ValidationResults validate() override;
    std::string_view className() const override { return "Efs_oss_1_124_Validator"; }

private:
    ValidationObject validationObject_;
    Ref<model::ClassesValuations> classes_;
    OptInt medNumber_;
};

}  // namespace validation::core::validators::validator::efs::oss
