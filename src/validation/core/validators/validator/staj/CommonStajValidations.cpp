/*
 * Collects the validators for the parts of one length-of-service entry and for the entries of a
 * period taken together. The methods are stateless: the caller passes in the factories, the views
 * and the output list, and the methods pair data with its view in a ValidationObject, ask a
 * factory for a rule and append what comes back. The block methods dereference their block without
 * a check, so the caller must test for its presence first. Rules land in the list in the order of
 * the calls.
 */
#include "validation/core/validators/validator/staj/CommonStajValidations.h"

namespace validation::core::validators::validator {

namespace {

// A factory may return an empty optional, in which case nothing is appended. This keeps null
// validators out of the list and spares the callers a check after each factory call.
void add(std::vector<ValidatorPtr>& list, OptionalValidator rule) {
    if (rule) list.push_back(std::move(*rule));
}

}  // namespace

// entry.is must be non-null, since it is dereferenced before any test. Hours and calendar are
// handled separately because an entry can carry either one without the other.
void CommonStajValidations::addIsValidationForEfs(const Entry& entry, const Person& person, EntryView& view,
                                                  DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                  bool extended, StajId stajId) {
    const auto& isView = view.is();
    const auto& is = *entry.is;
    // The three hour rules make sense only with hours present, and they share one ValidationObject
    // so that they refer to the same value and view.
    if (is.periodInHours) {
        const ValidationObject hours{std::any(is.periodInHours), isView, false};
        add(list, doc.periodInHoursValidator(hours, person, extended));
        add(list, stajFactory.periodInHoursWithOutAndGroundIsType(is.groundIsType, person, entry.out, hours, extended,
                                                                  stajId));
        add(list, stajFactory.hoursLess8760Validator(hours, person, extended, stajId));
    }
    // Deliberately outside the hours check and built even when the calendar is absent: the rule
    // also receives groundIsType, and a missing calendar has to reach it to be judged.
    const ValidationObject calendar{anyOf(is.periodCalendarUnder12), isView, false};
    add(list, doc.notEmptyCalendarWhenUIK104Validator(is.groundIsType, person, calendar));
}

// vl must be non-null. The first rule looks at the whole block and is requested whichever fields
// are filled; the later ones depend on their own field being present.
void CommonStajValidations::addVlValidationForEfs(const document::Ref<staj::VlForDnp>& vl, const Person& person,
                                                  EntryView& view, DocFactory& doc, StajFactory& stajFactory,
                                                  RuleList& list, bool extended, StajId stajId) {
    const auto& vlView = view.vlForDnp();
    add(list, stajFactory.vlForDnpPeriodInHoursAndNotBidShareValidator(
                  person, ValidationObject{std::any(vl), vlView, false}, stajId));
    if (vl->periodInHours) {
        // The hours get their own view from the entry views, whereas the calendar below takes its
        // view from vlView.
        const ValidationObject hours{std::any(vl->periodInHours), view.vlPeriodInHours(), false};
        add(list, doc.periodInHoursValidator(hours, person, extended));
        add(list, stajFactory.hoursLess8760Validator(hours, person, extended, stajId));
    }
    // An absent calendar adds no rule here, unlike the calendar rule of addIsValidationForEfs. The
    // ground type is passed along as it is, present or not.
    if (vl->periodCalendarUnder12) {
        const ValidationObject calendar{std::any(vl->periodCalendarUnder12), vlView->periodCalendarUnder12(), false};
        add(list, stajFactory.notZeroMonthOrDaysValidator(person, calendar, vl->vlForDnpType, stajId));
    }
}

// Passes the whole entry.out reference to a single rule. The assembly calls this only when
// entry.out is set.
void CommonStajValidations::addOutValidationForEfs(const Entry& entry, const Person& person, EntryView& view,
                                                   StajFactory& stajFactory, RuleList& list, StajId stajId) {
    add(list, stajFactory.outNotEmptyValidator(person, ValidationObject{std::any(entry.out), view.out(), false},
                                               stajId));
}

void CommonStajValidations::addTuValidationForEfs(const Entry& entry, const Person& person, EntryView& view,
                                                  StajFactory& stajFactory, RuleList& list, StajId stajId) {
    const auto& tuView = view.tu();
    // entry.tu must be non-null. The coefficient itself is unwrapped into std::any, which gives
    // back only the exact type stored, so a rule reading it must ask for the plain value and not
    // for the optional. Without a coefficient no rule is added.
    if (entry.tu->coefficient)
        add(list, stajFactory.coefficientGroundValidator(
                      person, ValidationObject{std::any(*entry.tu->coefficient), tuView->coefficient(), false}, entry,
                      stajId));
}

// These rules compare blocks of one entry with each other, so they take the object of the entire
// entry and are requested without testing which blocks exist. The two vszlLstag rules come from
// different factories, and the one from doc takes no stajId.
void CommonStajValidations::addExerienceInfoValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                             const Person& person, const ValidationObject& entry,
                                                             StajId stajId) {
    add(list, stajFactory.experienceInfoValidator(person, entry, stajId));
    add(list, stajFactory.isGroundIsTypeEqualsCertainValueThenOutOutTypeIsEqualAnotherValueValidator(person, entry,
                                                                                                      stajId));
    add(list, stajFactory.isGroundIsTypeEqualsCertainValueThenAdditionalIsTypeNotEqualAnotherValuesValidator(
                  person, entry, stajId));
    add(list, stajFactory.basisVodolazPosition(person, entry, stajId));
    add(list, stajFactory.nullWorkValidator(person, entry, stajId));
    add(list, stajFactory.vszlLstag_1_20_Validator(person, entry, stajId));
    add(list, doc.vszlLstag_1_21_Validator(person, entry));
    add(list, stajFactory.efs_lstaj_1_33_Validator(person, entry, stajId));
    add(list, stajFactory.efs_lstaj_1_34_Validator(person, entry, stajId));
}

// Runs once per period, after its entries have been gathered, because these rules need the
// siblings side by side. Some take the vector of entry objects and others the period object, so
// both must describe the same period.
void CommonStajValidations::addExerienceInfosValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory,
                                                              RuleList& list, const Person& person,
                                                              const std::vector<ValidationObject>& entries,
                                                              const model::Efs1ExperiencePeriod& period,
                                                              const ValidationObject& periodObject, StajId stajId) {
    // This rule also needs the dates of the period, hence the extra timePeriod argument.
    add(list, stajFactory.experienceInfoPeriodCalendarUnder12Validator(person, entries, period.timePeriod, stajId));
    add(list, stajFactory.basisTuTypeValidator(person, periodObject, stajId));
    add(list, stajFactory.vlForDnpTypeValidator(person, periodObject, stajId));
    add(list, stajFactory.vszlStag15Validator(person, entries, stajId));
    add(list, stajFactory.vszlStag16Validator(person, entries, stajId));
    add(list, stajFactory.vszlStag17Validator(person, entries, stajId));
    add(list, doc.vszlStag19Validator(person, entries));
}

}  // namespace validation::core::validators::validator
