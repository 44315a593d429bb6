#pragma once

// Shared pieces of the service-record rules: the common fields and outcomes, the case
// mapping of codes and list positions, and today's date.

#include <optional>
#include <string>
#include <string_view>

#include "rules/framework/BasicValidators.h"

namespace mirt::rules::staj {

using StajId = std::optional<std::int64_t>;
using values::LocalDate;

// Unicode lower case of a UTF-8 text as the English locale maps it (Latin, Latin-1, Greek and
// Cyrillic capitals); other characters stay.
std::string lowerCase(std::string_view text);
// Today's calendar date by the machine's clock in its own time zone.
LocalDate today();
// The decimal year of a four-digit text; nothing for an absent or non-numeric text.
std::optional<int> yearOf(const std::optional<std::string>& text);

// A rule over one validation object of a person's service record.
class StajRule : public framework::StaticValidator {
public:
    StajRule(framework::ValidationInfo info, framework::ValidationObject validationObject, framework::Person person,
             StajId stajId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          stajId_(stajId) {}

protected:
    // The model block under test; null when the object holds no such block.
    template <class T>
    const T* valueAs() const {
        const auto* ref = validationObject_.get<model::Ref<T>>();
        return ref ? ref->get() : nullptr;
    }
    framework::ValidationResults pass() const {
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    }
    // The record is invalidated (cause STAJ, the record id as its object).
    framework::ValidationResults sectionError() const {
        return framework::UtilsValidator::getValidationResultWithPersonExSection(
            validationObject_, info_, std::nullopt, person_, framework::SectionInvalidCause::STAJ, stajId_);
    }
    // A finding without a section.
    framework::ValidationResults plainError() const {
        return framework::UtilsValidator::getValidationResultWithPersonEx(validationObject_, info_, std::nullopt,
                                                                          person_);
    }
    framework::ValidationResults sectionErrorIf(bool failed) const { return failed ? sectionError() : pass(); }

    framework::ValidationObject validationObject_;
    framework::Person person_;
    StajId stajId_;
};

// Declares a service-record rule that needs nothing beyond the common fields.
#define MIRT_STAJ_RULE(Name)                              \
    class Name final : public StajRule {                  \
    public:                                               \
        using StajRule::StajRule;                         \
        framework::ValidationResults validate() override; \
    }

}  // namespace mirt::rules::staj
