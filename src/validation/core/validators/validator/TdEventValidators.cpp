/*
 * Each validate() here unwraps its ValidationObject, returns the correct result as soon as
 * something needed for a judgement is missing, and otherwise builds a failing result through
 * UtilsValidator. The event rules share eventOf, which throws when the value is not an event,
 * whereas the date rules share dateOf, whose null simply lets the value pass. Failing results
 * carry the section cause TD and the work activity id, except in the comparison with today, which
 * passes neither.
 */
#include "validation/core/validators/validator/TdEventValidators.h"

#include "common/time/HostZone.h"

#include <stdexcept>

namespace validation::core::validators::validator {

namespace {

using document::szvtd::AddedEvent;

// A value of another type and a null Ref both end in std::invalid_argument instead of a validation
// result, so the caller has to supply an event. The returned reference does not keep the event
// alive.
const AddedEvent& eventOf(const ValidationObject& vo, const BasicValidator& rule) {
    const auto* e = vo.get<document::Ref<AddedEvent>>();
    if (!e || !*e) throw std::invalid_argument(rule.className() + ": значение не мероприятие");
    return **e;
}

// Reported when the kind's required element is missing.
bool predicateHolds(const AddedEvent& e, InformationTdType kind) {
    switch (kind) {
        case InformationTdType::RENAMING: return !e.additionalInformationOfEvent;
        case InformationTdType::DISMISSAL: return !e.reasonDismissal;
        // validate() filters these two kinds out before it calls this function, so the case only
        // keeps the default branch from applying to them.
        case InformationTdType::START_GPH:
        case InformationTdType::END_GPH: return false;
        // Either element satisfies the remaining kinds: with a position but no additional
        // information the event is not reported.
        default: return !e.position && !e.additionalInformationOfEvent;
    }
}

bool isGph(InformationTdType t) { return t == InformationTdType::START_GPH || t == InformationTdType::END_GPH; }

// Dates the rules compare; an absent date (not in a schema-valid report) is not judged.
const LocalDate* dateOf(const ValidationObject& vo) { return vo.get<LocalDate>(); }

}  // namespace

ValidationResults TypeEventValidator::validate() {
    const AddedEvent& event = eventOf(value_, *this);
    // The presence tests must stay ahead of the description comparison, which dereferences both
    // kinds. An event of another kind than the expected one passes here, whatever elements it
    // lacks.
    if (!event.informationTdType || isGph(*event.informationTdType) || !expectedType_ ||
        event.informationTdType->description() != expectedType_->description())
        return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    if (predicateHolds(event, *event.informationTdType))
        return UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, person_,
                                                                      SectionInvalidCause::TD, workActivityId_);
    return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

ValidationResults EventDateNameNotBeforeValidator::validate() {
    const AddedEvent& event = eventOf(value_, *this);
    if (!event.informationTdType) return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    const InformationTdType kind = *event.informationTdType;
    switch (kind) {
        // These kinds pass whatever their date, even when expectedTypes_ lists them.
        case InformationTdType::RENAMING:
        case InformationTdType::ESTABLISHMENT:
        case InformationTdType::DISMISSAL:
        case InformationTdType::PROHIBITION_HOLD_OFFICE:
        case InformationTdType::START_GPH:
        case InformationTdType::END_GPH: return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
        default: break;
    }
    bool expected = false;
    // Kinds match by description text. Without a list, expected stays false and the event passes.
    if (expectedTypes_)
        for (const auto& t : *expectedTypes_) expected = expected || t.description() == kind.description();
    // The limit itself is allowed: an event of 2022-09-20 is reported, one of 2022-09-21 passes.
    if (!expected || !event.eventDate || !(*event.eventDate < YEAR_VALIDATE))
        return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, person_,
                                                                  SectionInvalidCause::TD, workActivityId_);
}

std::optional<LocalDate> DateAfterBirthDateValidator::getDateFromSpecialDate() const {
    // Without a year there is nothing to estimate from, and validate() then has no birth date to
    // compare with.
    if (!specialDate_ || !specialDate_->year) return std::nullopt;
    return common::time::makeDate(*specialDate_->year, 7, 1);
}

ValidationResults DateAfterBirthDateValidator::validate() {
    const LocalDate* tested = dateOf(value_);
    std::optional<LocalDate> birth;
    // The full birth date takes precedence and the year is only a fallback. With the year 1980
    // alone, 1980-06-30 is reported and 1980-07-01 passes.
    if (specialDate_ && specialDate_->fullBirthDate) birth = specialDate_->fullBirthDate;
    else birth = getDateFromSpecialDate();
    if (tested && birth && *tested < *birth)
        return UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, person_,
                                                                      SectionInvalidCause::TD, workActivityId_);
    return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

LocalDate DateAfterNowValidator::localToday() { return common::time::hostToday(); }

ValidationResults DateAfterNowValidator::validate() {
    const LocalDate* tested = dateOf(value_);
    // An empty std::function tests false; calling it would throw std::bad_function_call, hence the
    // fallback to the host's date.
    const LocalDate today = today_ ? today_() : localToday();
    // Today passes and tomorrow is reported.
    if (tested && *tested > today)
        return UtilsValidator::getValidationResultWithPersonEx(value_, info_, std::nullopt, person_);
    return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

ValidationResults FirstDateBeforeSecondDateValidator::validate() {
    const LocalDate* first = dateOf(firstDate_);
    // Equal dates pass, as does a pair with either date missing. The result points at the first
    // date, even if the second is the mistaken one.
    if (first && secondDate_ && *first > *secondDate_)
        return UtilsValidator::getValidationResultWithPersonExSection(firstDate_, info_, std::nullopt, person_,
                                                                      SectionInvalidCause::TD, workActivityId_);
    return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace validation::core::validators::validator
