#pragma once

// Text and name checks: permitted characters, names, zero-only numbers, blank event texts.

#include <optional>
#include <string>
#include <vector>

#include "validation/core/validators/BasicValidators.h"

namespace validation::core::validators::validator {

// Base of the rules that test texts for permitted characters.
class AllowedSymbolValidator : public StaticValidator {
public:
    AllowedSymbolValidator(ValidationInfo info, ValidationObject validationObject, Person person)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)) {}

    static bool isAllowed(char16_t c);
    // Non-empty, permitted characters only, a letter, and not one letter repeated.
    static bool isValid(const std::optional<std::string>& text);

protected:
    ValidationObject validationObject_;
    Person person_;
};

// "ВСЗЛ.ФИО.1.1": last name or first name given and not blank.
class FirstAndLastNameValidator final : public StaticValidator {
public:
    FirstAndLastNameValidator(ValidationInfo info, ValidationObject value, Person person, bool extended)
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          extended_(extended) {}
    ValidationResults validate() override;

private:
    ValidationObject value_;
    Person person_;
    bool extended_;
};

// "ВС.ЕФС-СЗВ-ТД.1.14": the ИНН is not zeros only.
class NumberConsistsZeroValidator final : public StaticValidator {
public:
    NumberConsistsZeroValidator(ValidationInfo info, ValidationObject value, Person person)
        : StaticValidator(std::move(info)), value_(std::move(value)), person_(std::move(person)) {}
    ValidationResults validate() override;

private:
    ValidationObject value_;
    Person person_;
};

// "ВС.ЕФС-СЗВ-ТД.1.17": no text of an added event is spaces only.
class WhitespacesValidator final : public StaticValidator {
public:
    WhitespacesValidator(ValidationInfo info, ValidationObject value, Person person,
                         std::optional<std::int64_t> workActivityId)
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

private:
    void initValidate(const document::szvtd::AddedEvent& event);
    void loadToElements(std::initializer_list<const std::optional<std::string>*> texts);

    ValidationObject value_;
    std::vector<std::string> elementList_;
    Person person_;
    std::optional<std::int64_t> workActivityId_;
};

}  // namespace validation::core::validators::validator
