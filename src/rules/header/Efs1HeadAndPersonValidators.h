#pragma once

// Rules that something is actually stated: the parts of the head of the insurer and the
// subsections of an insured person.

#include "model/ValidationObject.h"
#include "model/Efs1Model.h"
#include "rules/framework/Validator.h"

namespace mirt::rules::header {

// "ВС.ЕФС-1.1.8": a stated part of the head (surname, name, patronymic, position) is not blank.
class Efs1_1_8_Validator final : public framework::StaticValidator {
public:
    Efs1_1_8_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВСЗЛ.ФИО.1.1" of the head of the insurer: a surname or a name is given.
class Vszl_Fio_1_1_Validator final : public framework::StaticValidator {
public:
    Vszl_Fio_1_1_Validator(framework::ValidationInfo info, framework::ValidationObject value)
        : framework::StaticValidator(std::move(info)), value_(std::move(value)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject value_;
};

// "ВС.ЕФС-1.1.9": a person has at least one of the subsections СЗВ-ТД, СЗВ-СТАЖ, СЗП-ГОС.
class Efs1_1_9_Validator final : public framework::StaticValidator {
public:
    Efs1_1_9_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

}  // namespace mirt::rules::header
