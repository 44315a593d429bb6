/*
 * Declares rules that are each built for one value and one person, then run through validate().
 * The constructors take their arguments by value and move or copy them into members, so a rule
 * keeps its own settings between construction and the check. Optional settings may be left empty,
 * which narrows or switches off the rule instead of causing an error. Where a work activity id is
 * taken, it plays no part in the verdict and is only passed on with a failure.
 */
#pragma once

// Labour-event kind and date checks.

#include <functional>
#include <optional>
#include <set>

#include "rules/framework/BasicValidators.h"

namespace mirt::rules::generic {

using model::InformationTdType;
using values::LocalDate;

// The kind of an added event requires an element ("ВС.ЕФС-СЗВ-ТД.1.9", "ВС.ЕФС-СЗВ-ТД.1.20").
class TypeEventValidator final : public framework::StaticValidator {
public:
    // An empty expectedType makes the rule pass for every event, though value must still hold one,
    // since validate() throws otherwise.
    TypeEventValidator(framework::ValidationInfo info, framework::ValidationObject value,
                       std::optional<InformationTdType> expectedType, framework::Person person,
                       std::optional<std::int64_t> workActivityId)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          expectedType_(expectedType),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    // Kinds are matched by their description() text, not by enumerator, so two kinds with equal
    // descriptions would count as the same.
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject value_;
    std::optional<InformationTdType> expectedType_;
    framework::Person person_;
    std::optional<std::int64_t> workActivityId_;
};

// An event of the given kinds is not dated before 2022-09-21 ("ВС.ЕФС-СЗВ-ТД.1.19").
class EventDateNameNotBeforeValidator final : public framework::StaticValidator {
public:
    // expectedTypes narrows the rule to the listed kinds; both an absent and an empty list match
    // nothing.
    EventDateNameNotBeforeValidator(framework::ValidationInfo info, framework::ValidationObject value,
                                    std::optional<std::vector<InformationTdType>> expectedTypes,
                                    framework::Person person, std::optional<std::int64_t> workActivityId)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          expectedTypes_(std::move(expectedTypes)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;
    // The first date that passes; being constexpr, it is fixed at compile time and shared by all
    // instances.
    static constexpr LocalDate YEAR_VALIDATE = values::makeDate(2022, 9, 21);

private:
    framework::ValidationObject value_;
    std::optional<std::vector<InformationTdType>> expectedTypes_;
    framework::Person person_;
    std::optional<std::int64_t> workActivityId_;
};

// A date is not before the person's birth date ("ВС.ЕФС-СЗВ-ТД.1.21", "ВС.ЕФС-СЗВ-ТД.1.22").
class DateAfterBirthDateValidator final : public framework::StaticValidator {
public:
    // specialDate may be null. The rule then has no birth date and passes any tested date.
    DateAfterBirthDateValidator(framework::ValidationInfo info, framework::ValidationObject value,
                                model::Ref<model::SpecialDate> specialDate, framework::Person person,
                                std::optional<std::int64_t> workActivityId)
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          specialDate_(std::move(specialDate)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    // Uses the full birth date if present and falls back to getDateFromSpecialDate() otherwise. A
    // date equal to the birth date passes.
    framework::ValidationResults validate() override;
    // 1 July of the special date's year.
    std::optional<LocalDate> getDateFromSpecialDate() const;

private:
    framework::ValidationObject value_;
    // May hold a full date, only a year, or neither; validate() tries them in that order.
    model::Ref<model::SpecialDate> specialDate_;
    framework::Person person_;
    std::optional<std::int64_t> workActivityId_;
};

// A date is not after today ("ВС.ЕФС-СЗВ-ТД.1.7").
class DateAfterNowValidator final : public framework::StaticValidator {
public:
    using Clock = std::function<LocalDate()>;
    // today replaces the system date, for example with a fixed day to get repeatable results. It
    // is called anew on each validate(), so a long-lived rule follows the change of day.
    DateAfterNowValidator(framework::ValidationInfo info, framework::ValidationObject value, framework::Person person,
                          Clock today = {})
        : framework::StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          today_(std::move(today)) {}
    // Today itself passes; tomorrow is the first date reported. A value that holds no date passes.
    framework::ValidationResults validate() override;
    // Today's date in the local time zone.
    static LocalDate localToday();

private:
    framework::ValidationObject value_;
    framework::Person person_;
    // Empty means localToday() is used.
    Clock today_;
};

// "ВС.ЕФС-СЗВ-ТД.1.8", "ВС.ЕФС-СЗВ-ТД.1.13": the first date is not after the second.
class FirstDateBeforeSecondDateValidator final : public framework::StaticValidator {
public:
    // Only firstDate comes as a ValidationObject, because a failure is reported against it;
    // secondDate serves purely as the limit.
    FirstDateBeforeSecondDateValidator(framework::ValidationInfo info, framework::ValidationObject firstDate,
                                       std::optional<LocalDate> secondDate, framework::Person person,
                                       std::optional<std::int64_t> workActivityId)
        : framework::StaticValidator(std::move(info)),
          firstDate_(std::move(firstDate)),
          person_(std::move(person)),
          secondDate_(secondDate),
          workActivityId_(workActivityId) {}
    framework::ValidationResults validate() override;

private:
    // The tested date, read as a LocalDate; if it holds something else, the rule passes.
    framework::ValidationObject firstDate_;
    framework::Person person_;
    std::optional<LocalDate> secondDate_;
    std::optional<std::int64_t> workActivityId_;
};

}  // namespace mirt::rules::generic
