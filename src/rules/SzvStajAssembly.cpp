// The rules of one person's service records, their periods and their entries.

#include "rules/AssemblySupport.h"
#include "rules/generic/StajEntryValidators.h"
#include "rules/generic/StajPeriodValidators.h"
#include "rules/request/RegisterRequestValidators.h"
#include "rules/CommonStajValidations.h"
#include "rules/staj/LstajValidators.h"
#include "rules/staj/SzvStajEntryValidators.h"
#include "rules/staj/SzvStajPeriodValidators.h"
#include "rules/staj/SzvStajProfessionCodeValidator.h"
#include "rules/staj/SzvStajRecordValidators.h"

namespace mirt::rules {

using namespace staj;
using namespace generic;
using namespace request;

// Builds the rules for one person's service records in two passes that share the record views and
// append to the caller's list. The first pass takes a single record and adds the rules on its
// periods, their end dates, their entries and neighbouring periods; it may also raise the member
// flag isValidEfsDnp_1_5_. The second pass walks all records of the person, adds the rules
// numbered as Efs_szvStaj, and hands each non-null entry to a helper. That helper also fills the
// result returned to the caller: zero-length calendar periods by record id, and whether ground
// UIK104 occurs. Views are reached by 1-based position, so counters advance over null elements
// too.
void Efs1Common::addSzvStajValidators(const framework::Efs1Document& document, const model::SzvStajEfs& record,
                                      const framework::PersonInfoEfsPtr& person, model::SzvStajRecordViews& recordViews,
                                      const Ref<model::DnpEfs>& dnp, const BatchBuilders& builders, RuleList& list) {
    auto& f = *factories_;
    const auto& fields = document.fields();
    const std::optional<std::int64_t> stajId = record.id;
    const auto& periods = record.experiencePeriodList;
    // The list may be null or empty. Then this whole block is skipped and the pair list further
    // down stays empty, so the record gets no rules from this method.
    if (notNullAndNotEmpty(periods)) {
        std::vector<framework::ValidationObject> periodObjects;
        periodObjects.reserve(periods->size());
        std::int32_t p = 0;
        for (const auto& period : *periods) {
            ++p;
            auto& periodViews = recordViews.period(p);
            const framework::ValidationObject& periodObject = periodViews.object(period);
            // Null periods are kept, so the vector has one object per list position when the rule
            // over all periods receives it.
            periodObjects.push_back(periodObject);
            // the child-care and maternity patronymic rules; none without a period
            append(list, f.commonDoc.ruleIf<Efs_lstaj_1_9_Validator, Lstaj::VSZL_LSTAG_1_9>(
                             periodObject.hasValue(), person, periodObject, Lstaj::VSZL_LSTAG_1_9));
            // The same class serves both rules; the code is passed a second time as an argument so
            // that the object knows which of the two it is. Template argument and value must be
            // changed together.
            append(list, f.commonDoc.ruleIf<Efs_lstaj_1_9_Validator, Lstaj::VSZL_LSTAG_1_10>(
                             periodObject.hasValue(), person, periodObject, Lstaj::VSZL_LSTAG_1_10));
            // A null period or a missing timePeriod gives an empty date instead of a skip, and the
            // end-date rules below are still made for it.
            const std::optional<values::LocalDate> dateTo =
                period && period->timePeriod ? period->timePeriod->dateTo : std::nullopt;
            const framework::ValidationObject endDate{framework::anyOf(dateTo), periodViews.timePeriod()->dateTo(),
                                                      false};
            // One rule code is used for two register requests that differ only in the builder.
            // Capturing by reference works because the lambda is called only within this loop
            // pass, while endDate and period are alive.
            auto endDateRule = [&](const SharedBuilder& builder) {
                append(list, f.commonDB.rule<UnregistrationDateValidator, DB::VS_B_SRAHOVATEL_1_6>(
                                 endDate, builder, person, stajId, framework::SectionInvalidCause::STAJ));
            };
            endDateRule(builders.insurer);
            // The condition reads the document's field, but the rule gets the builder from
            // builders, so both must describe the same employer request.
            if (fields.requestBuilderToQvServiceEmployerForWhom) endDateRule(builders.employerForWhom);
            // Past this point period is non-null and has at least one entry; the code below
            // dereferences it without further tests.
            if (!period || !notNullAndNotEmpty(period->experienceInfoList)) continue;
            std::vector<framework::ValidationObject> entryObjects;
            const auto& entries = *period->experienceInfoList;
            entryObjects.reserve(entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                auto& entryView = periodViews.entry(static_cast<std::int32_t>(i + 1));
                const auto& entry = entries[i];
                // The flag is only ever raised here, and once it is set the remaining tests are
                // skipped. It needs a record with stajType 1, an entry with out or vForDnp, and a
                // dnp whose report period equals the record's. Two threads passing the test
                // together both store true, so load and store need not be a single step.
                if (!isValidEfsDnp_1_5_.load() && record.stajType == 1 && entry && (entry->out || entry->vForDnp) &&
                    dnp && record.reportPeriod == dnp->reportPeriodDnp)
                    isValidEfsDnp_1_5_ = true;
                const framework::ValidationObject& entryObject = entryView.object(entry);
                // Collected before the null test, so the rules over all entries also see the null
                // ones, while the rules for a single entry are skipped for them.
                entryObjects.push_back(entryObject);
                if (!entry) continue;
                // An is object with none of these three fields set counts as absent. One is
                // enough: with only periodInHours filled, the rules are added.
                if (entry->is &&
                    (entry->is->groundIsType || entry->is->periodInHours || entry->is->periodCalendarUnder12))
                    CommonStajValidations::addIsValidationForEfs(*entry, person, entryView, f.commonDoc, f.szvStaj,
                                                                 list, true, stajId);
                // The same idea as for is, but with four fields. An empty vForDnp adds nothing
                // here, although the second pass still makes rules for it.
                if (const auto& vl = entry->vForDnp;
                    vl && (vl->periodInHours || vl->periodCalendarUnder12 || vl->bidShare || vl->vlForDnpType))
                    CommonStajValidations::addVlValidationForEfs(vl, person, entryView, f.commonDoc, f.szvStaj, list,
                                                                 true, stajId);
                // For out and tu presence alone decides; their fields are not looked at here.
                if (entry->out)
                    CommonStajValidations::addOutValidationForEfs(*entry, person, entryView, f.szvStaj, list, stajId);
                if (entry->tu)
                    CommonStajValidations::addTuValidationForEfs(*entry, person, entryView, f.szvStaj, list, stajId);
                CommonStajValidations::addExerienceInfoValidatorsForEfs(f.commonDoc, f.szvStaj, list, person,
                                                                        entryObject, stajId);
            }
            // Runs once per period after its entries, because it needs the complete entryObjects.
            // A period without entries has already left the loop and does not get these rules.
            CommonStajValidations::addExerienceInfosValidatorsForEfs(f.commonDoc, f.szvStaj, list, person, entryObjects,
                                                                     *period, periodObject, stajId);
        }
        // Needs the objects of all periods, so it follows the loop. The vector holds at least one
        // object here, since each pass of the loop pushes one.
        append(list, f.szvStaj.ruleIf<VszlStag23Validator, Doc::VSZL_STAG_1_23>(
                         !periodObjects.empty(), person, periodObjects, framework::ObjectIds{record.id}));
    }
    std::vector<VszlStag13ValidationData> pairs;
    // This code also runs when the block above was skipped, so a null list has to count as zero.
    const std::size_t count = periods ? periods->size() : 0;
    // Here i is both the 0-based index of the later period and the 1-based number of the earlier
    // one. With three periods, i is 1 and then 2: index 1 goes with the view of period 1, and
    // index 2 with the view of period 2. Starting at 1 also avoids count - 1, which would wrap
    // around for an empty list. One period gives no pair, hence no rule.
    for (std::size_t i = 1; i < count; ++i)
        pairs.emplace_back(*periods, i, recordViews.period(static_cast<std::int32_t>(i)).shared());
    append(list,
           f.commonDoc.ruleIf<DateAtVszlStag13Validator, Doc::VSZL_STAG_1_3>(!pairs.empty(), person, std::move(pairs)));
}

// Expects recordViews to match szvStajList by position, with a filled optional for every non-null
// record. The list itself must be present. The returned result covers all records of the person.
SzvStajValidationResult Efs1Common::addSzvStajEfsValidators(
    const framework::Efs1Document& document, const framework::PersonInfoEfsPtr& person,
    std::vector<std::optional<model::SzvStajRecordViews>>& recordViews, const Ref<model::DnpEfs>& dnp, RuleList& list) {
    auto& f = factories_->szvStaj;
    const auto& efs1 = document.efs1();
    // Rule 1_48 is left out in the 2026 format; the other record rules do not depend on the
    // format.
    const bool with1_48 = !format2026_;
    SzvStajValidationResult result;
    std::int32_t p = 0;
    for (const auto& record : *person->szvStajList) {
        ++p;
        if (!record) continue;
        const std::optional<std::int64_t> stajId = record->id;
        // p is 1-based and the vector 0-based, so record 3 uses index 2 even if record 2 was null.
        // A vector that is too short makes at() throw, but an empty optional at that position is
        // not detected.
        auto& views = *recordViews.at(static_cast<std::size_t>(p - 1));
        const auto& recordView = views.view();
        const framework::ValidationObject& recordObject = views.object(record);
        append(list, f.rule<Efs_szvStaj_1_1_Validator, Staj::EFS_SZV_STAJ_1_1>(recordObject, person, stajId));
        append(list, f.rule<Efs_szvStaj_1_2_Validator, Staj::EFS_SZV_STAJ_1_2>(recordObject, person, stajId));
        append(list, f.rule<Efs_szvStaj_1_4_Validator, Staj::EFS_SZV_STAJ_1_4>(recordObject, person, stajId));
        append(list, f.rule<Efs_szvStaj_1_37_Validator, Staj::EFS_SZV_STAJ_1_37>(recordObject, person, stajId));
        append(list, f.rule<Efs_szvStaj_1_38_Validator, Staj::EFS_SZV_STAJ_1_38>(recordObject, person, stajId));
        append(list, f.rule<Efs_szvStaj_1_43_Validator, Staj::EFS_SZV_STAJ_1_43>(recordObject, dnp, person, stajId));
        // Unlike its neighbours, this rule gets the whole report and no record id.
        append(list, f.rule<Efs_szvStaj_1_44_Validator, Staj::EFS_SZV_STAJ_1_44>(recordObject, efs1, person));
        append(list, f.rule<Efs_szvStaj_1_45_Validator, Staj::EFS_SZV_STAJ_1_45>(recordObject, person, stajId));
        // The object covers only the report period, not the record. Its last field is true,
        // whereas every other object spelled out in this file passes false.
        append(list,
               f.rule<Efs_szvStaj_1_46_Validator, Staj::EFS_SZV_STAJ_1_46>(
                   framework::ValidationObject{framework::anyOf(record->reportPeriod), recordView.reportPeriod(), true},
                   person, stajId));
        if (with1_48)
            append(list, f.rule<Efs_szvStaj_1_48_Validator, Staj::EFS_SZV_STAJ_1_48>(recordObject, person, stajId));
        append(list, f.rule<Efs_szvStaj_1_49_Validator, Staj::EFS_SZV_STAJ_1_49>(recordObject, person, stajId));

        // Declared outside the test for periods, so a record without periods still gets rule 1_3,
        // with an empty vector.
        std::vector<framework::ValidationObject> timeObjects;
        if (notNullAndNotEmpty(record->experiencePeriodList)) {
            std::int32_t q = 0;
            for (const auto& period : *record->experiencePeriodList) {
                ++q;
                auto& periodViews = views.period(q);
                const framework::ValidationObject& periodObject = periodViews.object(period);
                append(list, f.rule<Efs_szvStaj_1_34_Validator, Staj::EFS_SZV_STAJ_1_34>(periodObject, person, stajId));
                // One class is registered under two codes, and here the code appears only as the
                // template argument. Dropping either line removes a rule, not a duplicate.
                append(list, f.rule<StajLeadingVlRule, Staj::EFS_SZV_STAJ_1_35>(periodObject, person, stajId));
                append(list, f.rule<StajLeadingVlRule, Staj::EFS_SZV_STAJ_1_36>(periodObject, person, stajId));
                // A null period contributes an object with an empty value, which keeps the vector
                // in step with the period list for rule 1_3.
                timeObjects.push_back(framework::ValidationObject{
                    period ? framework::anyOf(period->timePeriod) : std::any{}, periodViews.timePeriod(), false});
                if (!period || !notNullAndNotEmpty(period->experienceInfoList)) continue;
                std::int32_t r = 0;
                for (const auto& entry : *period->experienceInfoList) {
                    ++r;
                    // r has already advanced, so a null entry is passed over without shifting the
                    // view numbers of those after it.
                    if (!entry) continue;
                    // The entry goes in twice: as a plain reference for reading its fields and as
                    // the shared reference that objects and some rules take. The record id is also
                    // passed as a plain number, because it is the key in the result map.
                    addSzvStajEntryValidators(*entry, entry, periodViews.entry(r), person, stajId, record->id, result,
                                              list);
                }
            }
        }
        // Added once per record after its periods. Null records have left the loop earlier and get
        // no rule at all.
        append(list, f.rule<Efs_szvStaj_1_3_Validator, Staj::EFS_SZV_STAJ_1_3>(std::move(timeObjects), record->stajType,
                                                                               record->reportPeriod, person, stajId));
    }
    return result;
}

// Called once per non-null entry. Rules on the entry as a whole are made unconditionally, then
// those for each part that is present. result is shared by all entries of the person, so this
// method may only add to it and must not reset it.
void Efs1Common::addSzvStajEntryValidators(const model::Efs1ExperienceInfo& entry,
                                           const Ref<model::Efs1ExperienceInfo>& entryRef,
                                           model::ExperienceInfoViews& entryViews,
                                           const framework::PersonInfoEfsPtr& person,
                                           std::optional<std::int64_t> stajId, std::int64_t recordId,
                                           SzvStajValidationResult& result, RuleList& list) {
    auto& f = factories_->szvStaj;
    const auto& entryView = entryViews.view();
    const framework::ValidationObject& entryObject = entryViews.object(entryRef);
    append(list, f.rule<Efs_szvStaj_1_8_Validator, Staj::EFS_SZV_STAJ_1_8>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_20_Validator, Staj::EFS_SZV_STAJ_1_20>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_21_Validator, Staj::EFS_SZV_STAJ_1_21>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_22_Validator, Staj::EFS_SZV_STAJ_1_22>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_23_Validator, Staj::EFS_SZV_STAJ_1_23>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_24_Validator, Staj::EFS_SZV_STAJ_1_24>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_25_Validator, Staj::EFS_SZV_STAJ_1_25>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_26_Validator, Staj::EFS_SZV_STAJ_1_26>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_27_Validator, Staj::EFS_SZV_STAJ_1_27>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_28_Validator, Staj::EFS_SZV_STAJ_1_28>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_29_Validator, Staj::EFS_SZV_STAJ_1_29>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_30_Validator, Staj::EFS_SZV_STAJ_1_30>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_31_Validator, Staj::EFS_SZV_STAJ_1_31>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_33_Validator, Staj::EFS_SZV_STAJ_1_33>(entryObject, person, stajId));
    append(list, f.rule<Efs_szvStaj_1_39_Validator, Staj::EFS_SZV_STAJ_1_39>(entryObject, person, stajId));
    // This rule is given no record id, and neither are 1_6, 1_15 and 1_16 below, unlike the rules
    // around them.
    append(list, f.rule<Efs_szvStaj_1_40_Validator, Staj::EFS_SZV_STAJ_1_40>(entryObject, person, std::nullopt));
    append(list, f.rule<Efs_szvStaj_1_41_Validator, Staj::EFS_SZV_STAJ_1_41>(entryObject, person, stajId));
    // Two conditions apply: the entry must have out, and the validator must find the dictionaries
    // usable. If either fails, rule 1_32 is not added.
    if (entry.out)
        append(list, f.ruleIf<Efs_szvStaj_1_32_Validator, Staj::EFS_SZV_STAJ_1_32>(
                         Efs_szvStaj_1_32_Validator::usable(dictionaries_),
                         framework::ValidationObject{std::any(entry.out), entryViews.out(), false}, person, stajId));
    // The any holds the dereferenced value, not the wrapper around it. std::any_cast needs the
    // exact type, so a change here has to be matched where the value is read.
    if (entry.additionalIsType)
        append(list,
               f.rule<Efs_szvStaj_1_6_Validator, Staj::EFS_SZV_STAJ_1_6>(
                   framework::ValidationObject{std::any(*entry.additionalIsType), entryView.additionallsCode(), false},
                   entryRef, person, std::nullopt));
    if (entry.tu)
        append(list, f.rule<Efs_szvStaj_1_5_Validator, Staj::EFS_SZV_STAJ_1_5>(
                         framework::ValidationObject{std::any(entry.tu), entryViews.tu(), false}, person, stajId));
    // The first two rules need only vForDnp itself, even with all its fields unset. The groups
    // after them each test their own field, so an entry may get several groups or none.
    if (const auto& vl = entry.vForDnp) {
        const auto& vlView = *entryViews.vlForDnp();
        const framework::ValidationObject vlObject{std::any(vl), entryViews.vlForDnp(), false};
        append(list, f.rule<Efs_szvStaj_1_7_Validator, Staj::EFS_SZV_STAJ_1_7>(vlObject, person, stajId));
        append(list, f.rule<Efs_Vszl_Vl_1_1_Validator, Doc::NOT_NULL_VL>(vlObject, person, stajId));
        if (vl->bidShare) {
            const framework::ValidationObject rateShare{std::any(*vl->bidShare), vlView.bidShare(), false};
            append(list,
                   f.rule<Efs_szvStaj_1_15_Validator, Staj::EFS_SZV_STAJ_1_15>(rateShare, vl, person, std::nullopt));
            append(list,
                   f.rule<Efs_szvStaj_1_16_Validator, Staj::EFS_SZV_STAJ_1_16>(rateShare, vl, person, std::nullopt));
            append(list, f.rule<Efs_szvStaj_1_17_Validator, Staj::EFS_SZV_STAJ_1_17>(rateShare, vl, person, stajId));
        }
        // vlForDnpType is not tested here, so rules 1_10 and 1_11 may receive it unset. Rule 1_14
        // takes the whole vl instead.
        if (vl->periodInHours) {
            const framework::ValidationObject hours{std::any(vl->periodInHours), entryViews.vlPeriodInHours(), false};
            append(list, f.rule<Efs_szvStaj_1_10_Validator, Staj::EFS_SZV_STAJ_1_10>(hours, vl->vlForDnpType, person,
                                                                                     stajId));
            append(list, f.rule<Efs_szvStaj_1_11_Validator, Staj::EFS_SZV_STAJ_1_11>(hours, vl->vlForDnpType, person,
                                                                                     stajId));
            append(list, f.rule<Efs_szvStaj_1_14_Validator, Staj::EFS_SZV_STAJ_1_14>(hours, vl, person, stajId));
        }
        // Without a type these two rules are not made, while the hours rules above still are.
        if (vl->vlForDnpType) {
            const framework::ValidationObject grounds{std::any(*vl->vlForDnpType), vlView.vlForDnpType(), false};
            append(list, f.rule<Efs_szvStaj_1_18_Validator, Staj::EFS_SZV_STAJ_1_18>(grounds, vl, person, stajId));
            append(list, f.rule<Efs_szvStaj_1_19_Validator, Staj::EFS_SZV_STAJ_1_19>(grounds, vl, person, stajId));
        }
    }
    // The same test as in the first pass, so both passes agree on when is counts as filled.
    if (const auto& is = entry.is; is && (is->groundIsType || is->periodInHours || is->periodCalendarUnder12)) {
        const auto& isView = *entryViews.is();
        if (is->periodCalendarUnder12) {
            const auto& cal = *is->periodCalendarUnder12;
            const framework::ValidationObject calendar{std::any(is->periodCalendarUnder12), isView.calendarOutput(),
                                                       false};
            append(list,
                   f.rule<Efs_szvStaj_1_13_Validator, Staj::EFS_SZV_STAJ_1_13>(calendar, entryRef, person, stajId));
            // Only a calendar with zero months and zero days is noted for the caller: 0 and 0 is
            // stored, 0 months and 5 days is not. Records without such a calendar get no key in
            // the map, and several in one record share a vector.
            if (cal.allDays == 0 && cal.allMonths == 0) result.periodCalendarUnder12[recordId].push_back(calendar);
        }
        // Once true, the flag stays true for the remaining entries and records, so one UIK104
        // ground anywhere in the person's records is enough.
        if (!result.existUik104 && is->groundIsType == model::GroundIsType::UIK104) result.existUik104 = true;
    }
    if (entry.sout)
        append(list, f.rule<Efs_szvStaj_1_47_Validator, Staj::EFS_SZV_STAJ_1_47>(
                         framework::ValidationObject{std::any(entry.sout), entryView.sout(), false}, person, stajId));
}

}  // namespace mirt::rules
