#pragma once

// Text and name checks: permitted characters, names, zero-only numbers, blank event texts.

#include <optional>
#include <string>
#include <vector>

#include "rules/framework/BasicValidators.h"

namespace mirt::rules::generic {

// Base of the rules that test texts for permitted characters.
class AllowedSymbolValidator : public framework::StaticValidator {
public:
    AllowedSymbolValidator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           framework::Person person)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)) {}

    static bool isAllowed(char16_t c);
    // Non-empty, permitted characters only, a letter, and not one letter repeated.
    static bool isValid(const std::optional<std::string>& text);

protected:
    framework::ValidationObject validationObject_;
    framework::Person person_;
};

// "ВСЗЛ.ФИО.1.1": last name or first name given and not blank.
class FirstAndLastNameValidator final : public framework::StaticValidator {
public:
    FirstAndLastNameValidator(framework::ValidationInfo info, framework::ValidationObject value,
                              framework::Person person, bool extended)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          extended_(extended) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject value_;
    framework::Person person_;
    bool extended_;
};

// "ВС.ЕФС-СЗВ-ТД.1.14": the ИНН is not zeros only.
class NumberConsistsZeroValidator final : public framework::StaticValidator {
public:
    NumberConsistsZeroValidator(framework::ValidationInfo info, framework::ValidationObject value,
                                framework::Person person)
        : framework::StaticValidator(std::move(info)), value_(std::move(value)), person_(std::move(person)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject value_;
    framework::Person person_;
};

// "ВС.ЕФС-СЗВ-ТД.1.17": no text of an added event is spaces only.
class WhitespacesValidator final : public framework::StaticValidator {
public:
    WhitespacesValidator(framework::ValidationInfo info, framework::ValidationObject value, framework::Person person,
                         std::optional<std::int64_t> workActivityId)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

private:
    void initValidate(const model::AddedEvent& event);
    void loadToElements(std::initializer_list<const std::optional<std::string>*> texts);

    framework::ValidationObject value_;
    std::vector<std::string> elementList_;
    framework::Person person_;
    std::optional<std::int64_t> workActivityId_;
};

}  // namespace mirt::rules::generic
