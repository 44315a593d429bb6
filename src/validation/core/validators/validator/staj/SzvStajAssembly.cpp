// The rules of one person's service records, their periods and their entries.

#include "rulegen/RuleTable.h"
#include "validation/core/validators/factory/AssemblySupport.h"
#include "validation/core/validators/validator/staj/CommonStajValidations.h"
#include "validation/core/validators/validator/staj/SzvStajEntryValidators.h"
#include "validation/core/validators/validator/staj/SzvStajPeriodValidators.h"
#include "validation/core/validators/validator/staj/SzvStajRecordValidators.h"

namespace validation::core::validators::factory {

// Adds the rules for one service record, working from the inside out: blocks of an entry, the
// entry, the entries of a period together, then the periods of the record together. Objects are
// collected on the way down because the group rules at each level need the full set. It can also
// set isValidEfsDnp_1_5_ as a side effect.
void Efs1Common::addSzvStajValidators(const Efs1Document& document, const structure::SzvStajEfs& record,
                                      const PersonInfoEfsPtr& person, staj::SzvStajRecordViews& recordViews,
                                      const Ref<structure::DnpEfs>& dnp, const BatchBuilders& builders,
                                      RuleList& list) {
    auto& f = *factories_;
    const auto& fields = document.fields();
    const std::optional<std::int64_t> stajId = record.id;
    const auto& periods = record.experiencePeriodList;
    // A null or empty period list skips the whole block, including the rule over all periods, but
    // the date rule at the end is still requested with no pairs.
    if (notNullAndNotEmpty(periods)) {
        std::vector<ValidationObject> periodObjects;
        periodObjects.reserve(periods->size());
        std::int32_t p = 0;
        for (const auto& period : *periods) {
            // Views are numbered from 1, so the counter is raised before use and must advance for
            // a null period as well.
            ++p;
            auto& periodViews = recordViews.period(p);
            const ValidationObject& periodObject = periodViews.object(period);
            // Stored before any skip below, so periodObjects has one element per period, null ones
            // included, and positions match the source list.
            periodObjects.push_back(periodObject);
            append(list, f.commonDoc.detiIch(person, periodObject));
            append(list, f.commonDoc.dekretIch(person, periodObject));
            // Stays empty when the period, its timePeriod or dateTo is missing. The end-date
            // object is still built and its rule still requested, so that a missing date reaches
            // the rule instead of a null dereference here.
            const std::optional<common::time::LocalDate> dateTo =
                period && period->timePeriod ? period->timePeriod->dateTo : std::nullopt;
            const ValidationObject endDate{anyOf(dateTo), periodViews.timePeriod()->dateTo(), false};
            append(list, f.commonDB.vsBStahovatel_1_6(endDate, builders.insurer, person, stajId));
            // The same end date is put to a second register query only when the report has a
            // request builder for the employer on whose behalf it is filed. A period then brings
            // two such requests instead of one.
            if (fields.requestBuilderToQvServiceEmployerForWhom)
                append(list, f.commonDB.vsBStahovatel_1_6(endDate, builders.employerForWhom, person, stajId));
            // A period without entries stops here. It has already had its own rules added and been
            // stored for the record-level rule, but the entry-group rules below are skipped.
            if (!period || !notNullAndNotEmpty(period->experienceInfoList)) continue;
            std::vector<ValidationObject> entryObjects;
            const auto& entries = *period->experienceInfoList;
            entryObjects.reserve(entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // Entry views are numbered from 1 and the vector from 0, so entries[0] goes with
                // view 1.
                auto& entryView = periodViews.entry(static_cast<std::int32_t>(i + 1));
                const auto& entry = entries[i];
                // The flag only moves from false to true here, and testing it first skips the rest
                // once it is set. It takes a record of stajType 1 whose reportPeriod equals that
                // of dnp, plus an entry with out or vForDnp. A null dnp leaves the flag as it was.
                if (!isValidEfsDnp_1_5_.load() && record.stajType == 1 && entry && (entry->out || entry->vForDnp) &&
                    dnp && record.reportPeriod == dnp->reportPeriodDnp)
                    isValidEfsDnp_1_5_ = true;
                const ValidationObject& entryObject = entryView.object(entry);
                // Must come before the null check: a null entry still takes its place in
                // entryObjects, which keeps indexes aligned with the entries of the period.
                entryObjects.push_back(entryObject);
                if (!entry) continue;
                using validator::CommonStajValidations;
                // An is block with none of its three fields filled is treated as absent and gets
                // no rules. Checking entry->is first also meets the precondition of the helper,
                // which dereferences it.
                if (entry->is && (entry->is->groundIsType || entry->is->periodInHours || entry->is->periodCalendarUnder12))
                    CommonStajValidations::addIsValidationForEfs(*entry, person, entryView, f.commonDoc, f.szvStaj,
                                                                 list, true, stajId);
                // One filled field out of the four is enough, so a block holding only a bidShare
                // is still checked.
                if (const auto& vl = entry->vForDnp;
                    vl && (vl->periodInHours || vl->periodCalendarUnder12 || vl->bidShare || vl->vlForDnpType))
                    CommonStajValidations::addVlValidationForEfs(vl, person, entryView, f.commonDoc, f.szvStaj, list,
                                                                 true, stajId);
                if (entry->out)
                    CommonStajValidations::addOutValidationForEfs(*entry, person, entryView, f.szvStaj, list, stajId);
                if (entry->tu)
                    CommonStajValidations::addTuValidationForEfs(*entry, person, entryView, f.szvStaj, list, stajId);
                // Requested for any non-null entry whatever blocks it has, since these rules are
                // about combinations, including missing parts.
                CommonStajValidations::addExerienceInfoValidatorsForEfs(f.commonDoc, f.szvStaj, list, person,
                                                                        entryObject, stajId);
            }
            // Has to follow the loop, when entryObjects is complete. The period was tested for
            // null above, so dereferencing it is fine at this point.
            validator::CommonStajValidations::addExerienceInfosValidatorsForEfs(f.commonDoc, f.szvStaj, list, person,
                                                                           entryObjects, *period, periodObject, stajId);
        }
        // Needs the finished periodObjects, hence its place after the loop over periods.
        append(list, f.szvStaj.efs1VszlStag23Validator(person, periodObjects, stajId));
    }
    std::vector<validator::VszlStag13ValidationData> pairs;
    const std::size_t count = periods ? periods->size() : 0;
    // Starts at 1 so that each index has a predecessor. With three periods, i takes 1 and 2.
    // Because views count from 1, view i belongs to the period at index i - 1, the earlier of the
    // two neighbours. With no periods or a single one the loop does not run, which also avoids
    // dereferencing a null list.
    for (std::size_t i = 1; i < count; ++i)
        pairs.emplace_back(*periods, i, recordViews.period(static_cast<std::int32_t>(i)).shared());
    append(list, f.commonDoc.efs1DateAtValidator(person, std::move(pairs)));
}

// Adds the rules for the person's records and returns findings gathered over all of them, for
// checks that look beyond one record. person->szvStajList must be non-null. recordViews needs a
// slot for each position in that list, and the slot of a non-null record must be filled.
SzvStajValidationResult Efs1Common::addSzvStajEfsValidators(
    const Efs1Document& document, const PersonInfoEfsPtr& person,
    std::vector<std::optional<staj::SzvStajRecordViews>>& recordViews, const Ref<structure::DnpEfs>& dnp,
    RuleList& list) {
    using namespace validator;
    using S = infos::EfsSzvStajValidationInfos;
    auto& f = factories_->szvStaj;
    const auto& efs1 = document.efs1();
    // The flag is inverted: rule 1.48 is added only when the 2026 format is not in use.
    const bool with1_48 = !format2026_;
    SzvStajValidationResult result;
    std::int32_t p = 0;
    for (const auto& record : *person->szvStajList) {
        // Raised before the null check so that position and view slot stay in step. For the
        // records A, null, B, the last one has p = 3 and uses slot 2. A slot vector that is too
        // short makes at() throw std::out_of_range.
        ++p;
        if (!record) continue;
        const std::optional<std::int64_t> stajId = record->id;
        auto& views = *recordViews.at(static_cast<std::size_t>(p - 1));
        const auto& recordView = views.view();
        const ValidationObject& recordObject = views.object(record);
        // Rules the assembly builds itself: catalogue data and number from the service-record factory.
        list.push_back(
            f.create<Efs_szvStaj_1_1_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_1), recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_2_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_4_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_37_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_38_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_43_Validator(recordObject, dnp, person, stajId));
        append(list, f.efs_szvStaj_1_44_Validator(recordObject, efs1, person));
        append(list, f.efs_szvStaj_1_45_Validator(recordObject, person, stajId));
        {
            const ValidationObject reportPeriod{anyOf(record->reportPeriod), recordView.reportPeriod(), true};
            list.push_back(f.create<Efs_szvStaj_1_46_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_46),
                                                                reportPeriod, person, stajId));
        }
        if (with1_48) append(list, f.efs_szvStaj_1_48_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_49_Validator(recordObject, person, stajId));

        // Declared outside the check on periods because the 1.3 rule further down is requested
        // either way, with an empty vector when the record has no periods.
        std::vector<ValidationObject> timeObjects;
        if (notNullAndNotEmpty(record->experiencePeriodList)) {
            std::int32_t q = 0;
            for (const auto& period : *record->experiencePeriodList) {
                ++q;
                // The view number q counts null periods too, as the ordinals follow positions in
                // the list.
                auto& periodViews = views.period(q);
                const ValidationObject& periodObject = periodViews.object(period);
                list.push_back(f.create<Efs_szvStaj_1_34_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_34),
                                                                    periodObject, person, stajId));
                {
                    using T = staj::VlForDnpType;
                    // The four types are fixed here and passed in, so the rule class itself does
                    // not have to name them. Changing which types rule 1.35 covers means editing
                    // this list.
                    list.push_back(f.create<Efs_szvStaj_1_35_Validator>(
                        f.getValidationInfo(S::EFS_SZV_STAJ_1_35), periodObject,
                        StajLeadingVlRule::VlTypes{T::SAMOLET, T::LETISP, T::SPECAV, T::ITSMAV}, person, stajId));
                }
                append(list, f.efs_szvStaj_1_36_Validator(periodObject, person, stajId));
                // A null period contributes an object with an empty value, not a gap, so
                // timeObjects keeps one element per period.
                timeObjects.push_back(ValidationObject{period ? anyOf(period->timePeriod) : std::any{},
                                                       periodViews.timePeriod(), false});
                // The period-level rules above are already added, so a period without entries
                // misses only the entry rules.
                if (!period || !notNullAndNotEmpty(period->experienceInfoList)) continue;
                std::int32_t r = 0;
                for (const auto& entry : *period->experienceInfoList) {
                    ++r;
                    // r has already been advanced, so later entries keep their own views after a
                    // null one.
                    if (!entry) continue;
                    // The entry is passed both as a plain reference for reading and as the shared
                    // reference that some rules receive. The record id goes in again as a plain
                    // key, under which zero calendars are filed in result.
                    addSzvStajEntryValidators(*entry, entry, periodViews.entry(r), person, stajId, record->id,
                                              result, list);
                }
            }
        }
        // Comes after the period loop because it needs the time spans of all periods at once. The
        // vector is moved from here and must not be used later in this iteration.
        append(list, f.efs_szvStaj_1_3_Validator(std::move(timeObjects), record->stajType, record->reportPeriod,
                                                 person, stajId));
    }
    return result;
}

// Adds the rules for one non-null entry: first those on the whole entry, then those for the blocks
// that are present. entry and entryRef must denote the same object. Besides filling list, it
// records in result the zero calendars and the presence of UIK104 grounds.
void Efs1Common::addSzvStajEntryValidators(const structure::Efs1ExperienceInfo& entry,
                                           const Ref<structure::Efs1ExperienceInfo>& entryRef,
                                           staj::ExperienceInfoViews& entryViews,
                                           const PersonInfoEfsPtr& person, std::optional<std::int64_t> stajId,
                                           std::int64_t recordId, SzvStajValidationResult& result, RuleList& list) {
    using namespace validator;
    using S = infos::EfsSzvStajValidationInfos;
    auto& f = factories_->szvStaj;
    const auto& entryView = entryViews.view();
    const ValidationObject& entryObject = entryViews.object(entryRef);
    append(list, f.efs_szvStaj_1_8_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_20_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_21_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_22_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_23_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_24_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_25_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_26_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_27_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_28_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_29_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_30_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_31_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_33_Validator(entryObject, person, stajId));
    list.push_back(
        f.create<Efs_szvStaj_1_39_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_39), entryObject, person, stajId));
    // This rule gets no record id, unlike 1.39 and 1.41 on either side of it.
    list.push_back(f.create<Efs_szvStaj_1_40_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_40), entryObject, person,
                                                        std::nullopt));
    list.push_back(
        f.create<Efs_szvStaj_1_41_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_41), entryObject, person, stajId));
    if (entry.out)
        append(list, f.efs_szvStaj_1_32_Validator(ValidationObject{std::any(entry.out), entryViews.out(), false},
                                                  dictionaries_, person, stajId));
    // The code is unwrapped from its optional before it goes into std::any, so the rule has to
    // read the plain type. entryRef goes along because the rule is given the rest of the entry as
    // context.
    if (entry.additionalIsType)
        append(list, f.efs_szvStaj_1_6_Validator(
                         ValidationObject{std::any(*entry.additionalIsType), entryView.additionallsCode(), false},
                         entryRef, person));
    if (entry.tu)
        append(list, f.efs_szvStaj_1_5_Validator(ValidationObject{std::any(entry.tu), entryViews.tu(), false},
                                                 person, stajId));
    // The whole-block rules are requested for any non-null vl, even one with no field filled. This
    // is wider than the condition in addSzvStajValidators, which wants at least one of four
    // fields.
    if (const auto& vl = entry.vForDnp) {
        const auto& vlView = *entryViews.vlForDnp();
        const ValidationObject vlObject{std::any(vl), entryViews.vlForDnp(), false};
        append(list, f.efs_szvStaj_1_7_Validator(vlObject, person, stajId));
        append(list, f.efs_vszl_vs_1_1_Validator(person, vlObject, stajId));
        // The share is stored as a value, while the block travels beside it as vl. Rules 1.15 and
        // 1.16 take no record id, but 1.17 does.
        if (vl->bidShare) {
            const ValidationObject rateShare{std::any(*vl->bidShare), vlView.bidShare(), false};
            append(list, f.efs_szvStaj_1_15_Validator(rateShare, vl, person));
            append(list, f.efs_szvStaj_1_16_Validator(rateShare, vl, person));
            append(list, f.efs_szvStaj_1_17_Validator(rateShare, vl, person, stajId));
        }
        // Rules 1.10 and 1.11 need only the ground type next to the hours, and it may be absent;
        // 1.14 receives the entire block.
        if (vl->periodInHours) {
            const ValidationObject hours{std::any(vl->periodInHours), entryViews.vlPeriodInHours(), false};
            append(list, f.efs_szvStaj_1_10_Validator(hours, vl->vlForDnpType, person, stajId));
            append(list, f.efs_szvStaj_1_11_Validator(hours, vl->vlForDnpType, person, stajId));
            append(list, f.efs_szvStaj_1_14_Validator(hours, vl, person, stajId));
        }
        if (vl->vlForDnpType) {
            const ValidationObject grounds{std::any(*vl->vlForDnpType), vlView.vlForDnpType(), false};
            append(list, f.efs_szvStaj_1_18_Validator(grounds, vl, person, stajId));
            append(list, f.efs_szvStaj_1_19_Validator(grounds, vl, person, stajId));
        }
    }
    // The same test as in addSzvStajValidators: a block without a ground, hours or calendar counts
    // as absent. Keep the two in agreement, or an entry will be treated as having the block in one
    // place and not in the other.
    if (const auto& is = entry.is; is && (is->groundIsType || is->periodInHours || is->periodCalendarUnder12)) {
        const auto& isView = *entryViews.is();
        if (is->periodCalendarUnder12) {
            const auto& cal = *is->periodCalendarUnder12;
            const ValidationObject calendar{std::any(is->periodCalendarUnder12), isView.calendarOutput(), false};
            append(list, f.efs_szvStaj_1_13_Validator(calendar, entryRef, person, stajId));
            // Only a calendar that is zero in both parts is collected: 0 months and 0 days is, 2
            // months and 0 days is not. operator[] creates the record's list on first use, so
            // several such entries of one record end up together, and records without any have no
            // key.
            if (cal.allDays == 0 && cal.allMonths == 0) result.periodCalendarUnder12[recordId].push_back(calendar);
        }
        // Once true, this stays true for the remaining entries and records, as result is shared by
        // the whole call. An absent ground type compares unequal and leaves it unchanged.
        if (!result.existUik104 && is->groundIsType == staj::GroundIsType::UIK104) result.existUik104 = true;
    }
    if (entry.sout)
        append(list, f.efs_szvStaj_1_47_Validator(ValidationObject{std::any(entry.sout), entryView.sout(), false},
                                                  person, stajId));
}

}  // namespace validation::core::validators::factory
