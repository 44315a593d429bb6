#pragma once

// Template bases of the rules on one service entry and the artificial-error rule.

#include <optional>

#include "validation/core/document/efs1/structure/SzvEfsModel.h"
#include "validation/core/validators/Validator.h"
#include "validation/core/validators/helpers/UtilsValidator.h"

namespace validation::core::validators {

using Person = UtilsValidator::Person;
namespace model = document::efs1::structure;
namespace staj = document::staj;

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
    document::Ref<staj::Tu> tu_;
    document::Ref<document::Out> out_;
    document::Ref<staj::Is> is_;
    std::optional<staj::AdditionalIsType> additionalIsType_;
    document::Ref<staj::VlForDnp> vlForDnp_;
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
    std::optional<staj::VlForDnpType> dnpType_;
    std::optional<common::math::Decimal> bidShare_;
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

}  // namespace validation::core::validators
