/*
 * Assembles the validation rules for one service period and its preferential-service entries, and
 * appends them to the caller's list without running them. Each function wraps a part of the entry
 * with its view in a ValidationObject, has the document or the service-record factory build the
 * rule under a code given as template argument, and passes the result to append, which drops a
 * rule that a precondition left out. The functions share no state, and rules enter the list in the
 * order of the calls. The parts is, vlForDnp and tu are dereferenced without a test, so callers
 * must pass them only when present.
 */
#include "rules/CommonStajValidations.h"

#include <stdexcept>

#include "rules/AssemblySupport.h"
#include "rules/generic/StajEntryValidators.h"
#include "rules/generic/StajPeriodValidators.h"
#include "rules/staj/LstajValidators.h"

namespace mirt::rules {

using namespace staj;
using namespace generic;

namespace {

// The blocks a rule over the entries of a period invalidates: its record's.
framework::ObjectIds recordIds(CommonStajValidations::StajId stajId) {
    // Rules over several entries need a concrete record to invalidate, so a missing id is an error
    // here, whereas the single-entry rules are handed the optional stajId as it is.
    if (!stajId) throw std::invalid_argument("EfsSzvStajValidationFactory: нет идентификатора СЗВ-СТАЖ");
    return framework::ObjectIds{*stajId};
}

}  // namespace

void CommonStajValidations::addIsValidationForEfs(const Entry& entry, const framework::Person& person, EntryView& view,
                                                  DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                  bool extended, StajId stajId) {
    const auto& isView = view.is();
    // Requires entry.is to be set.
    const auto& is = *entry.is;
    if (is.periodInHours) {
        // The hours are reported against the view of the whole is block, while
        // addVlValidationForEfs uses the narrower view.vlPeriodInHours().
        const framework::ValidationObject hours{std::any(is.periodInHours), isView, false};
        append(list, doc.rule<PeriodInHoursValidator, Doc::NOT_ZERO_HOURS_OR_MINS>(hours, person, extended));
        append(list, stajFactory.rule<PeriodInHoursValidatorWithOutAndGroundIsType, Doc::WORK_HOURS_VODOLAZ>(
                         hours, person, extended, stajId, is.groundIsType, entry.out));
        append(list, stajFactory.rule<HoursLess8760Validator, Doc::HOURS_LESS_8760>(hours, person, extended, stajId));
    }
    // Unlike the hours rules, this one is requested even when periodCalendarUnder12 is absent, so
    // the rule also gets to see a missing calendar together with groundIsType.
    const framework::ValidationObject calendar{framework::anyOf(is.periodCalendarUnder12), isView, false};
    append(list, doc.rule<NotEmptyCalendarWhenUIK104Validator, Doc::UIK104_NOT_ZERO_MONTH_OR_DAYS>(calendar, person,
                                                                                                   is.groundIsType));
}

// Requires a non-null vl. The first rule receives the whole block and is requested every time; the
// hours and calendar rules follow only for the parts that are present, so a block with neither
// adds at most one rule.
void CommonStajValidations::addVlValidationForEfs(const model::Ref<model::VlForDnp>& vl,
                                                  const framework::Person& person, EntryView& view, DocFactory& doc,
                                                  StajFactory& stajFactory, RuleList& list, bool extended,
                                                  StajId stajId) {
    const auto& vlView = view.vlForDnp();
    append(list, stajFactory.rule<VlForDnpPeriodInHoursAndNotBidShareValidator, Doc::BASIS_27_15>(
                     framework::ValidationObject{std::any(vl), vlView, false}, person, stajId));
    if (vl->periodInHours) {
        const framework::ValidationObject hours{std::any(vl->periodInHours), view.vlPeriodInHours(), false};
        append(list, doc.rule<PeriodInHoursValidator, Doc::NOT_ZERO_HOURS_OR_MINS>(hours, person, extended));
        append(list, stajFactory.rule<HoursLess8760Validator, Doc::HOURS_LESS_8760>(hours, person, extended, stajId));
    }
    if (vl->periodCalendarUnder12) {
        // vlView is dereferenced only inside this branch, so the calendar view is needed only when
        // the calendar itself is given.
        const framework::ValidationObject calendar{std::any(vl->periodCalendarUnder12), vlView->periodCalendarUnder12(),
                                                   false};
        append(list, stajFactory.rule<NotZeroMonthOrDaysWhenDnpTypeIsCorrectValidator, Doc::ITS_NOT_ZERO_MONTH_OR_DAYS>(
                         calendar, person, stajId, vl->vlForDnpType));
    }
}

void CommonStajValidations::addOutValidationForEfs(const Entry& entry, const framework::Person& person, EntryView& view,
                                                   StajFactory& stajFactory, RuleList& list, StajId stajId) {
    // entry.out is neither tested nor dereferenced here; it goes to the rule as it stands, so a
    // caller that wants no rule for an absent out must skip the call.
    append(list, stajFactory.rule<OutNotEmptyValidator, Doc::VSZL_OUT_1_1>(
                     framework::ValidationObject{std::any(entry.out), view.out(), false}, person, stajId));
}

void CommonStajValidations::addTuValidationForEfs(const Entry& entry, const framework::Person& person, EntryView& view,
                                                  StajFactory& stajFactory, RuleList& list, StajId stajId) {
    const auto& tuView = view.tu();
    // The rule weighs the coefficient together with basisTuType, so without a coefficient nothing
    // is added and the view of tu is not dereferenced.
    if (entry.tu->coefficient)
        append(list, stajFactory.rule<CoefficientGroundValidator, Doc::VSZL_TU_1_3>(
                         framework::ValidationObject{std::any(*entry.tu->coefficient), tuView->coefficient(), false},
                         person, stajId, entry.tu->basisTuType));
}

void CommonStajValidations::addExerienceInfoValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                             const framework::Person& person,
                                                             const framework::ValidationObject& entry, StajId stajId) {
    // Gates the rules up to 1_21; 1_33 and 1_34 below are requested even for an entry without a
    // value.
    const bool given = entry.hasValue();
    // This validator takes stajId before person, while the ones after it take person first, so
    // keep the order when copying a line.
    append(list, stajFactory.ruleIf<Efs_lstaj_1_1_Validator, Lstaj::VSZL_LSTAG_1_1>(given, entry, stajId, person));
    append(list, stajFactory.ruleIf<Efs_lstaj_1_3_Validator, Lstaj::VSZL_LSTAG_1_3>(given, entry, person, stajId));
    append(list, stajFactory.ruleIf<Efs_lstaj_1_4_Validator, Lstaj::VSZL_LSTAG_1_4>(given, entry, person, stajId));
    append(list, stajFactory.ruleIf<Efs_lstaj_1_14_Validator, Lstaj::VSZL_LSTAG_1_14>(given, entry, person, stajId));
    append(list, stajFactory.ruleIf<Efs_lstaj_1_19_Validator, Lstaj::VSZL_LSTAG_1_19>(given, entry, person, stajId));
    append(list, stajFactory.ruleIf<Efs_lstaj_1_20_Validator, Lstaj::VSZL_LSTAG_1_20>(given, entry, person, stajId));
    // Comes from the document factory and gets std::nullopt where its neighbours get stajId, so
    // this rule is not tied to a service record.
    append(list, doc.ruleIf<Efs_lstaj_1_21_Validator, Lstaj::VSZL_LSTAG_1_21>(given, entry, person, std::nullopt));
    append(list, stajFactory.rule<Efs_lstaj_1_33_Validator, Lstaj::VSZL_LSTAJ_1_33>(entry, person, stajId));
    append(list, stajFactory.rule<Efs_lstaj_1_34_Validator, Lstaj::VSZL_LSTAJ_1_34>(entry, person, stajId));
}

// Adds the rules that look at a period as a whole. Two conditions apply: some for rules over the
// entries, and periodObject.hasValue() for 1_11 and 1_13. A given period with zero entries
// therefore still asks for those two, while 1_10, 1_15, 1_16, 1_17 and 1_19 are left out.
void CommonStajValidations::addExerienceInfosValidatorsForEfs(DocFactory& doc, StajFactory& stajFactory, RuleList& list,
                                                              const framework::Person& person,
                                                              const std::vector<framework::ValidationObject>& entries,
                                                              const model::Efs1ExperiencePeriod& period,
                                                              const framework::ValidationObject& periodObject,
                                                              StajId stajId) {
    const bool some = !entries.empty();
    // Function arguments are evaluated even when ruleIf gets false, so the id is resolved here
    // under its own test. With no entries a missing stajId passes quietly; with one or more,
    // recordIds throws before any rule is appended.
    const framework::ObjectIds record = some ? recordIds(stajId) : framework::ObjectIds{};
    // For the same reason an absent timePeriod is replaced by an empty TimePeriod instead of being
    // dereferenced.
    append(list, stajFactory.ruleIf<ExperienceInfoPeriodCalendarUnder12Validator, Doc::VSZL_STAG_1_10>(
                     some, entries, period.timePeriod ? *period.timePeriod : model::TimePeriod{}, person, record));
    append(list, stajFactory.ruleIf<BasisTuTypeValidator, Doc::VSZL_STAG_1_11>(periodObject.hasValue(), periodObject,
                                                                               person, stajId));
    append(list, stajFactory.ruleIf<VlForDnpTypeValidator, Doc::VSZL_STAG_1_13>(periodObject.hasValue(), periodObject,
                                                                                person, stajId));
    append(list, stajFactory.ruleIf<VszlStag15Validator, Doc::VSZL_STAG_1_15>(some, person, entries, record));
    append(list, stajFactory.ruleIf<VszlStag16Validator, Doc::VSZL_STAG_1_16>(some, person, entries, record));
    append(list, stajFactory.ruleIf<VszlStag17Validator, Doc::VSZL_STAG_1_17>(some, person, entries, record));
    // Built by the document factory and given no record ids, unlike the three rules before it.
    append(list, doc.ruleIf<VszlStag19Validator, Doc::VSZL_STAG_1_19>(some, person, entries));
}

}  // namespace mirt::rules
