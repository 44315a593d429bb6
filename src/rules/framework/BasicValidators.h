#pragma once

// Template bases of the rules on one service entry and the artificial-error rule.

#include <optional>

#include "model/SzvEfsModel.h"
#include "rules/framework/Validator.h"
#include "rules/framework/UtilsValidator.h"

namespace mirt::rules::framework {

using Person = UtilsValidator::Person;

// One ЛьготныйСтаж entry: copies its parts, then asks validateForExperienceInfo.
class BasicValidatorExperienceInfo : public StaticValidator {
public:
    BasicValidatorExperienceInfo(ValidationInfo info, ValidationObject value, Person person)
        : StaticValidator(std::move(info)), value_(std::move(value)), person_(std::move(person)) {}
    ValidationResults validate() final;

protected:
    virtual ValidationResults validateForExperienceInfo() = 0;

    ValidationObject value_;
    Person person_;
    model::Ref<model::Tu> tu_;
    model::Ref<model::Out> out_;
    model::Ref<model::Is> is_;
    std::optional<model::AdditionalIsType> additionalIsType_;
    model::Ref<model::VlForDnp> vlForDnp_;
};

// One ВЛ block: copies its type and rate share, then asks validateForVlForDnp.
class BasicValidatorVlForDnp : public StaticValidator {
public:
    BasicValidatorVlForDnp(ValidationInfo info, ValidationObject value, Person person)
        : StaticValidator(std::move(info)), value_(std::move(value)), person_(std::move(person)) {}
    ValidationResults validate() final;

protected:
    virtual ValidationResults validateForVlForDnp() = 0;

    ValidationObject value_;
    Person person_;
    std::optional<model::VlForDnpType> dnpType_;
    std::optional<values::Decimal> bidShare_;
};

// Always reports its rule: the artificial error of the test mode.
class CreateErrorValidator final : public StaticValidator {
public:
    CreateErrorValidator(ValidationInfo info, ValidationObject validationObject, Person personInfo)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          personInfo_(std::move(personInfo)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Person personInfo_;
};

}  // namespace mirt::rules::framework
