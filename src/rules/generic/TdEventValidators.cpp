/*
 * Judges one labour event, or one date tied to it, and turns the verdict into a ValidationResults
 * through the UtilsValidator helpers. Each validate() reads its input from a ValidationObject; the
 * two event rules go through eventOf, which throws on a wrong value, while the date rules go
 * through dateOf and pass when no date is there. Missing optional input leads to a correct result,
 * not a report. Failures carry the work activity id and the TD section, except in
 * DateAfterNowValidator, which uses the plainer helper.
 */
#include "rules/generic/TdEventValidators.h"

#include "values/HostZone.h"

#include <stdexcept>

namespace mirt::rules::generic {

namespace {

using model::AddedEvent;

// Throws both when the object holds another type and when it holds a null reference, so callers
// may use the returned event unchecked. The reference points into the event held by vo and must
// not outlive it.
const AddedEvent& eventOf(const framework::ValidationObject& vo, const framework::BasicValidator& rule) {
    const auto* e = vo.get<model::Ref<AddedEvent>>();
    if (!e || !*e) throw std::invalid_argument(rule.className() + ": значение не мероприятие");
    return **e;
}

// Reported when the kind's required element is missing.
bool predicateHolds(const AddedEvent& e, InformationTdType kind) {
    // True means a violation. Only presence is tested, so an element holding an empty string
    // counts as given. Kinds without their own case fail only when position and additional
    // information are both absent; either one is enough.
    switch (kind) {
        case InformationTdType::RENAMING:
            return !e.additionalInformationOfEvent;
        case InformationTdType::DISMISSAL:
            return !e.reasonDismissal;
        case InformationTdType::START_GPH:
        case InformationTdType::END_GPH:
            return false;
        default:
            return !e.position && !e.additionalInformationOfEvent;
    }
}

bool isGph(InformationTdType t) { return t == InformationTdType::START_GPH || t == InformationTdType::END_GPH; }

// Dates the rules compare; an absent date (not in a schema-valid report) is not judged.
const LocalDate* dateOf(const framework::ValidationObject& vo) { return vo.get<LocalDate>(); }

}  // namespace

framework::ValidationResults TypeEventValidator::validate() {
    const AddedEvent& event = eventOf(value_, *this);
    if (!event.informationTdType || isGph(*event.informationTdType) || !expectedType_ ||
        event.informationTdType->description() != expectedType_->description())
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    // Reached only when the event's kind has the same description as the expected one, so a rule
    // set up for DISMISSAL leaves a RENAMING event alone even if that event lacks its element.
    if (predicateHolds(event, *event.informationTdType))
        return framework::UtilsValidator::getValidationResultWithPersonExSection(
            value_, info_, std::nullopt, person_, framework::SectionInvalidCause::TD, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

framework::ValidationResults EventDateNameNotBeforeValidator::validate() {
    const AddedEvent& event = eventOf(value_, *this);
    if (!event.informationTdType)
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    const InformationTdType kind = *event.informationTdType;
    // These kinds are exempt even if expectedTypes_ lists them, because this switch returns before
    // the list is read.
    switch (kind) {
        case InformationTdType::RENAMING:
        case InformationTdType::ESTABLISHMENT:
        case InformationTdType::DISMISSAL:
        case InformationTdType::PROHIBITION_HOLD_OFFICE:
        case InformationTdType::START_GPH:
        case InformationTdType::END_GPH:
            return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
        default:
            break;
    }
    // Stays false when the list is absent or empty, so the rule then reports nothing.
    bool expected = false;
    if (expectedTypes_)
        for (const auto& t : *expectedTypes_) expected = expected || t.description() == kind.description();
    // The comparison is strict: an event of 2022-09-20 is reported, one of 2022-09-21 passes. An
    // event without a date passes too.
    if (!expected || !event.eventDate || !(*event.eventDate < YEAR_VALIDATE))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        value_, info_, std::nullopt, person_, framework::SectionInvalidCause::TD, workActivityId_);
}

std::optional<LocalDate> DateAfterBirthDateValidator::getDateFromSpecialDate() const {
    // Without a year there is no substitute date, and validate() then has nothing to compare with.
    if (!specialDate_ || !specialDate_->year) return std::nullopt;
    return values::makeDate(*specialDate_->year, 7, 1);
}

// A full birth date wins over the mid-year substitute. With only the year 1980 known, the limit is
// 1980-07-01, so a tested date of 1980-06-30 is reported and 1980-07-01 passes.
framework::ValidationResults DateAfterBirthDateValidator::validate() {
    const LocalDate* tested = dateOf(value_);
    std::optional<LocalDate> birth;
    if (specialDate_ && specialDate_->fullBirthDate)
        birth = specialDate_->fullBirthDate;
    else
        birth = getDateFromSpecialDate();
    if (tested && birth && *tested < *birth)
        return framework::UtilsValidator::getValidationResultWithPersonExSection(
            value_, info_, std::nullopt, person_, framework::SectionInvalidCause::TD, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

LocalDate DateAfterNowValidator::localToday() { return values::hostToday(); }

framework::ValidationResults DateAfterNowValidator::validate() {
    const LocalDate* tested = dateOf(value_);
    // An empty std::function tests false, so the host's date is used unless a clock was supplied.
    // Calling an empty one would throw.
    const LocalDate today = today_ ? today_() : localToday();
    if (tested && *tested > today)
        return framework::UtilsValidator::getValidationResultWithPersonEx(value_, info_, std::nullopt, person_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

// Equal dates pass, and so does a pair with either date missing. The result is attached to the
// first date, not the second.
framework::ValidationResults FirstDateBeforeSecondDateValidator::validate() {
    const LocalDate* first = dateOf(firstDate_);
    if (first && secondDate_ && *first > *secondDate_)
        return framework::UtilsValidator::getValidationResultWithPersonExSection(
            firstDate_, info_, std::nullopt, person_, framework::SectionInvalidCause::TD, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::generic
