#pragma once

// Rules that something is actually stated: the parts of the head of the insurer and the
// subsections of an insured person.

#include "validation/core/document/ValidationObject.h"
#include "validation/core/document/efs1/structure/Efs1Model.h"
#include "validation/core/validators/Validator.h"

namespace validation::core::validators::validator::efs::efs1 {

// "ВС.ЕФС-1.1.8": a stated part of the head (surname, name, patronymic, position) is not blank.
class Efs1_1_8_Validator final : public StaticValidator {
public:
    Efs1_1_8_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
};

// "ВСЗЛ.ФИО.1.1" of the head of the insurer: a surname or a name is given.
class Vszl_Fio_1_1_Validator final : public StaticValidator {
public:
    Vszl_Fio_1_1_Validator(ValidationInfo info, ValidationObject value)
        : StaticValidator(std::move(info)), value_(std::move(value)) {}
    ValidationResults validate() override;

private:
    ValidationObject value_;
};

// "ВС.ЕФС-1.1.9": a person has at least one of the subsections СЗВ-ТД, СЗВ-СТАЖ, СЗП-ГОС.
class Efs1_1_9_Validator final : public StaticValidator {
public:
    Efs1_1_9_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
};

}  // namespace validation::core::validators::validator::efs::efs1
