/*
 * Declares rules over a labour event or a single date, each a StaticValidator that is given its
 * inputs in the constructor and keeps them as members until validate() runs. ValidationObject
 * hides the type of the tested value, so the compiler cannot tell whether a rule got the event or
 * the date it expects; that shows only when validate() unwraps it. The person and the work
 * activity id do not influence a verdict, they only go into the results.
 */
#pragma once

// Labour-event kind and date checks.

#include <functional>
#include <optional>
#include <set>

#include "validation/core/validators/BasicValidators.h"

namespace validation::core::validators::validator {

using document::szvtd::InformationTdType;
using common::time::LocalDate;

// The kind of an added event requires an element ("ВС.ЕФС-СЗВ-ТД.1.9", "ВС.ЕФС-СЗВ-ТД.1.20").
class TypeEventValidator final : public StaticValidator {
public:
    // The value must hold a Ref to an AddedEvent. One object checks one expected kind, so several
    // kinds need several rules, and an empty expectedType lets every event pass.
    TypeEventValidator(ValidationInfo info, ValidationObject value,
                       std::optional<InformationTdType> expectedType, Person person,
                       std::optional<std::int64_t> workActivityId)
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          expectedType_(expectedType),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

private:
    ValidationObject value_;
    std::optional<InformationTdType> expectedType_;
    Person person_;
    std::optional<std::int64_t> workActivityId_;
};

// An event of the given kinds is not dated before 2022-09-21 ("ВС.ЕФС-СЗВ-ТД.1.19").
class EventDateNameNotBeforeValidator final : public StaticValidator {
public:
    // The value is the whole event, not its date, because the kind decides whether the date is
    // judged. Both std::nullopt and an empty list of kinds let every event pass.
    EventDateNameNotBeforeValidator(ValidationInfo info, ValidationObject value,
                                    std::optional<std::vector<InformationTdType>> expectedTypes, Person person,
                                    std::optional<std::int64_t> workActivityId)
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          expectedTypes_(std::move(expectedTypes)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;
    // First permitted day, since validate() reports only dates strictly before it.
    static constexpr LocalDate YEAR_VALIDATE = common::time::makeDate(2022, 9, 21);

private:
    ValidationObject value_;
    std::optional<std::vector<InformationTdType>> expectedTypes_;
    Person person_;
    std::optional<std::int64_t> workActivityId_;
};

// A date is not before the person's birth date ("ВС.ЕФС-СЗВ-ТД.1.21", "ВС.ЕФС-СЗВ-ТД.1.22").
class DateAfterBirthDateValidator final : public StaticValidator {
public:
    // The value must hold the LocalDate itself; anything else passes unjudged. A null specialDate
    // also makes the rule pass.
    DateAfterBirthDateValidator(ValidationInfo info, ValidationObject value,
                                document::Ref<document::szvtd::SpecialDate> specialDate, Person person,
                                std::optional<std::int64_t> workActivityId)
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          specialDate_(std::move(specialDate)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;
    // 1 July of the special date's year.
    std::optional<LocalDate> getDateFromSpecialDate() const;

private:
    ValidationObject value_;
    // The only source of the birth date: person_ is not consulted for it, so a birth date known
    // only there has no effect.
    document::Ref<document::szvtd::SpecialDate> specialDate_;
    Person person_;
    std::optional<std::int64_t> workActivityId_;
};

// A date is not after today ("ВС.ЕФС-СЗВ-ТД.1.7").
class DateAfterNowValidator final : public StaticValidator {
public:
    using Clock = std::function<LocalDate()>;
    // A supplied clock replaces the host's date, for instance to fix today to a known day. It is
    // asked on each validate() call, not at construction, so a rule kept past midnight compares
    // with the new day.
    DateAfterNowValidator(ValidationInfo info, ValidationObject value, Person person,
                          Clock today = {})
        : StaticValidator(std::move(info)),
          value_(std::move(value)),
          person_(std::move(person)),
          today_(std::move(today)) {}
    ValidationResults validate() override;
    // Today's date in the local time zone.
    static LocalDate localToday();

private:
    ValidationObject value_;
    Person person_;
    Clock today_;
};

// "ВС.ЕФС-СЗВ-ТД.1.8", "ВС.ЕФС-СЗВ-ТД.1.13": the first date is not after the second.
class FirstDateBeforeSecondDateValidator final : public StaticValidator {
public:
    // The first date comes as a ValidationObject because a failing result refers to it, while the
    // second is only a bound for the comparison. With no second date the rule passes.
    FirstDateBeforeSecondDateValidator(ValidationInfo info, ValidationObject firstDate,
                                       std::optional<LocalDate> secondDate, Person person,
                                       std::optional<std::int64_t> workActivityId)
        : StaticValidator(std::move(info)),
          firstDate_(std::move(firstDate)),
          person_(std::move(person)),
          secondDate_(secondDate),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

private:
    ValidationObject firstDate_;
    Person person_;
    // An open end: std::nullopt means there is nothing to compare with, not a failure.
    std::optional<LocalDate> secondDate_;
    std::optional<std::int64_t> workActivityId_;
};

}  // namespace validation::core::validators::validator
