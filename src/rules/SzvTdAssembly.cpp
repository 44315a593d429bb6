// The rules of one person's employment events.

#include "rules/AssemblySupport.h"
#include "rules/generic/TdEventValidators.h"
#include "rules/generic/TextValidators.h"
#include "rules/ensi/EfsEnsiValidators.h"
#include "rules/td/Efs_szvTd_1_10_Validator.h"
#include "rules/td/Efs_szvTd_1_11_Validator.h"
#include "rules/td/Efs_szvTd_1_12_Validator.h"
#include "rules/td/Efs_szvTd_1_15_Validator.h"
#include "rules/td/Efs_szvTd_1_1_Validator.h"
#include "rules/td/Efs_szvTd_1_23_Validator.h"
#include "rules/td/Efs_szvTd_1_24_Validator.h"
#include "rules/td/Efs_szvTd_1_25_Validator.h"
#include "rules/td/Efs_szvTd_1_26_Validator.h"
#include "rules/td/Efs_szvTd_1_27_Validator.h"
#include "rules/td/Efs_szvTd_1_28_Validator.h"
#include "rules/td/Efs_szvTd_1_29_Validator.h"
#include "rules/td/Efs_szvTd_1_2_Validator.h"
#include "rules/td/Efs_szvTd_1_3_Validator.h"
#include "rules/td/Efs_szvTd_1_4_Validator.h"
#include "rules/td/Efs_szvTd_1_5_Validator.h"
#include "rules/td/Efs_szvTd_1_6_Validator.h"
#include "rules/request/RegisterRequestValidators.h"

namespace mirt::rules {

using namespace generic;
using namespace ensi;
using namespace td;
using namespace request;
using model::InformationTdType;

// Builds the rules for one person's employment section and appends them to list; the return value
// carries the uuid objects of the added events, grouped by block id. Presence checks here decide
// which rules exist, while the rules do the judging. Person-level rules come first, then a walk
// over the activity blocks. A model value and its view are paired by position alone, so szvTd and
// view must describe the same section.
SzvTdValidationResult Efs1Common::addSzvTdValidators(const framework::Efs1Document& document,
                                                     const model::SzvTdEfs& szvTd, const model::SzvTdEfsMetaImpl& view,
                                                     const framework::PersonInfoEfsPtr& person,
                                                     const model::ZlEfsMetaImpl& personView,
                                                     const framework::ValidationObject& snilsObject,
                                                     const BatchBuilders& builders, RuleList& list) {
    auto& f = *factories_;
    // Dereferenced unconditionally, so the document must already hold its Efs1 part when it
    // reaches this method.
    const auto& efs1 = *document.efs1();
    const auto& fields = document.fields();
    SzvTdValidationResult result;

    // Added before the early return further down, so a person without a single activity block
    // still gets this rule.
    append(list, f.szvTd.rule<Efs_szvTd_1_12_Validator, Td::EFS_SZV_TD_1_12>(
                     framework::ValidationObject{framework::anyOf(person->szvTd), share(view), false}, person));
    if (szvTd.statements)
        append(list, f.szvTd.rule<Efs_szvTd_1_23_Validator, Td::EFS_SZV_TD_1_23>(
                         framework::ValidationObject{std::any(szvTd.statements), view.statements(), false}, person));
    // The number is dereferenced into the validation object, so the guard must stay: a person
    // without one gets no 1.14 rule.
    if (person->inn)
        append(list, f.szvTd.rule<NumberConsistsZeroValidator, Td::EFS_SZV_TD_1_14>(
                         framework::ValidationObject{*person->inn, personView.inn(), true}, person));
    // Exactly one 1.15 rule is added either way. Under the 2024 and 2026 formats it receives the
    // person and no separate number; otherwise the person is null and the number is handed over
    // directly.
    if (format2024Or2026_)
        append(list, f.szvTd.rule<Efs_szvTd_1_15_Validator, Td::EFS_SZV_TD_1_15>(snilsObject, person, std::nullopt));
    else
        append(list, f.szvTd.rule<Efs_szvTd_1_15_Validator, Td::EFS_SZV_TD_1_15>(snilsObject, nullptr, person->inn));

    // The rules appended so far remain in list; the returned map is simply empty.
    if (!szvTd.td || szvTd.td->workActivityList.empty()) return result;
    const auto listView = view.td();
    // One-based positions in the view, one counter for added events and one for cancelled ones.
    // For blocks holding added, cancelled, added the lookups are event(1), eventCanceled(1),
    // event(2).
    std::int32_t a = 0;
    std::int32_t c = 0;
    // The register numbers of the report's insurers, the same for every event.
    std::vector<std::string> regNumbers;
    // A separate flag is needed because an empty regNumbers can also be a finished result, when
    // neither insurer states a number.
    bool regNumbersMade = false;
    for (const auto& block : szvTd.td->workActivityList) {
        // A null block moves neither counter, so the views that follow keep their numbering.
        if (!block) continue;
        const std::optional<std::int64_t> id = block->id;
        if (const auto& event = block->addedEvent) {
            ++a;
            // Held by shared pointer because the view goes into the validation object, which the
            // appended rules use beyond this loop pass.
            const auto eventView = std::make_shared<const model::AddedEventEfsMetaImpl>(listView.event(a));
            const framework::ValidationObject eventObject{std::any(event), eventView, false};
            // Events whose blocks share an id are gathered under one key in list order, so a
            // repeated id adds to the vector instead of replacing the earlier entry.
            result.addedEventMapVO[block->id].push_back(
                framework::ValidationObject{framework::anyOf(event->uuid), eventView->uuid(), true});
            // An unset flag counts as false. The test on the counter limits this to the first
            // added event, so a person gets at most one such rule however many events follow.
            if (person->createArtificialErrorKM.value_or(false) && a == 1)
                append(list,
                       f.commonDoc.rule<framework::CreateErrorValidator, Td::EFS_SZV_TD_1_1>(eventObject, person));
            append(list, f.szvTd.rule<Efs_szvTd_1_1_Validator, Td::EFS_SZV_TD_1_1>(eventObject, person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_2_Validator, Td::EFS_SZV_TD_1_2>(eventObject, person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_3_Validator, Td::EFS_SZV_TD_1_3>(eventObject, person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_4_Validator, Td::EFS_SZV_TD_1_4>(eventObject, person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_5_Validator, Td::EFS_SZV_TD_1_5>(eventObject, person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_6_Validator, Td::EFS_SZV_TD_1_6>(eventObject, person, id));
            // TypeEventValidator serves two rule codes: here it is given the renaming type, and
            // below, under 1.20, the dismissal type. The type argument and the code have to be
            // changed together.
            append(list, f.szvTd.rule<TypeEventValidator, Td::EFS_SZV_TD_1_9>(
                             eventObject, InformationTdType(InformationTdType::RENAMING), person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_11_Validator, Td::EFS_SZV_TD_1_11>(eventObject, person, id));
            append(list, f.szvTd.rule<WhitespacesValidator, Td::EFS_SZV_TD_1_17>(eventObject, person, id));
            append(list, f.szvTd.rule<EventDateNameNotBeforeValidator, Td::EFS_SZV_TD_1_19>(
                             eventObject,
                             std::vector<InformationTdType>{InformationTdType::SUSPENSION, InformationTdType::RENEWAL},
                             person, id));
            append(list, f.szvTd.rule<TypeEventValidator, Td::EFS_SZV_TD_1_20>(
                             eventObject, InformationTdType(InformationTdType::DISMISSAL), person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_24_Validator, Td::EFS_SZV_TD_1_24>(eventObject, person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_25_Validator, Td::EFS_SZV_TD_1_25>(eventObject, person, id));
            append(list, f.szvTd.rule<Efs_szvTd_1_26_Validator, Td::EFS_SZV_TD_1_26>(eventObject, person,
                                                                                     document.efs1(), id));
            // These rules are added for the 2026 format alone; under other formats the event goes
            // straight on to the date rules.
            if (format2026_) {
                append(list, f.szvTd.rule<Efs_szvTd_1_27_Validator, Td::EFS_SZV_TD_1_27>(eventObject, person, id));
                append(list, f.szvTd.rule<Efs_szvTd_1_29_Validator, Td::EFS_SZV_TD_1_29>(eventObject, person, id));
                // Besides the format, this rule depends on the okz code set being usable; without
                // it the rule is left out rather than run against missing codes.
                if (ensiCodes_.usable(ensiCodes_.okz))
                    append(list, f.ensi.rule<Efs_Ensi_1_4_Validator, Ensi::EFS_ENSI_1_4>(eventObject, person, id,
                                                                                         ensiCodes_.okz));
            }
            // One object for the event date, shared by the date rules and the unregistration rules
            // below, so they all point at the same place in the view.
            const framework::ValidationObject dateObject{framework::anyOf(event->eventDate), eventView->eventDate(),
                                                         false};
            append(list, f.szvTd.rule<DateAfterNowValidator, Td::EFS_SZV_TD_1_7>(dateObject, person));
            append(list, f.szvTd.rule<FirstDateBeforeSecondDateValidator, Td::EFS_SZV_TD_1_8>(
                             dateObject, efs1.fillingDate, person, std::nullopt));
            append(list, f.szvTd.rule<DateAfterBirthDateValidator, Td::EFS_SZV_TD_1_21>(dateObject, person->birthDate,
                                                                                        person, id));
            // The insurer's builder is passed in from outside the loop, so the rules of all events
            // refer to the same one.
            append(list, f.commonDB.rule<UnregistrationDateValidator, DB::VS_B_SRAHOVATEL_1_5>(
                             dateObject, builders.insurer, person, id, framework::SectionInvalidCause::TD));
            // The same rule code is added a second time for the employer on whose behalf the
            // report is filed, provided the document carries a request builder for that employer.
            // One event date can therefore lead to two rules with this code.
            if (fields.requestBuilderToQvServiceEmployerForWhom)
                append(list, f.commonDB.rule<UnregistrationDateValidator, DB::VS_B_SRAHOVATEL_1_5>(
                                 dateObject, builders.employerForWhom, person, id, framework::SectionInvalidCause::TD));
            // The list is filled at the first event that names a register number and reused
            // afterwards. If events 2 and 3 name one, event 2 fills it and event 3 finds the flag
            // set; without the flag, event 3 would append the same numbers again.
            if ((event->regNumber1 || event->regNumber2) && !regNumbersMade) {
                // Both sources are optional, so the list ends up with zero, one or two entries,
                // the employer's first.
                if (efs1.employer && efs1.employer->regNum) regNumbers.push_back(*efs1.employer->regNum);
                if (efs1.employerForWhom && efs1.employerForWhom->regNum)
                    regNumbers.push_back(*efs1.employerForWhom->regNum);
                regNumbersMade = true;
            }
            // The two register numbers are handled independently: an event with both gets two
            // rules, each pointing at its own field in the view.
            if (event->regNumber1)
                append(list, f.commonDB.rule<InsurerInfoExistRequestValidator, DB::VS_B_EFS_SZV_TD_1_1>(
                                 framework::ValidationObject{*event->regNumber1, eventView->regNum1(), true},
                                 event->informationTdType, regNumbers, person, efs1.documentId, id));
            if (event->regNumber2)
                append(list, f.commonDB.rule<InsurerInfoExistRequestValidator, DB::VS_B_EFS_SZV_TD_1_1>(
                                 framework::ValidationObject{*event->regNumber2, eventView->regNum2(), true},
                                 event->informationTdType, regNumbers, person, efs1.documentId, id));
            if (notNullAndNotEmpty(event->basises)) {
                std::int32_t b = 0;
                for (const auto& basis : *event->basises) {
                    // Counted before the skip, so the position covers null and undated bases too.
                    // With three bases of which the second has no date, the rules use basis(1) and
                    // basis(3); counting after the check would point the third date at the second
                    // view.
                    ++b;
                    if (!basis || !basis->date) continue;
                    const framework::ValidationObject basisDate{*basis->date, eventView->basis(b).date(), false};
                    append(list, f.szvTd.rule<FirstDateBeforeSecondDateValidator, Td::EFS_SZV_TD_1_13>(
                                     basisDate, efs1.fillingDate, person, id));
                    append(list, f.szvTd.rule<DateAfterBirthDateValidator, Td::EFS_SZV_TD_1_22>(
                                     basisDate, person->birthDate, person, id));
                }
            }
            // Position and structural divisions are checked by the same rule under the same code,
            // so an event with both fields gets two rules that differ in the value and view they
            // carry.
            if (event->position)
                append(list,
                       f.szvTd.rule<Efs_szvTd_1_28_Validator, Td::EFS_SZV_TD_1_28>(
                           framework::ValidationObject{*event->position, eventView->position(), true}, person, id));
            if (event->structuralDivisions)
                append(list, f.szvTd.rule<Efs_szvTd_1_28_Validator, Td::EFS_SZV_TD_1_28>(
                                 framework::ValidationObject{*event->structuralDivisions,
                                                             eventView->structuralDivisions(), true},
                                 person, id));
        }
        // Not an else branch: a block carrying both an added and a cancelled event has both
        // handled in the same pass.
        if (const auto& cancelled = block->cancelledEvent) {
            ++c;
            const auto cancelledView = listView.eventCanceled(c);
            // A cancelled event gets just the two date rules below, and it is not entered in the
            // returned map.
            const framework::ValidationObject dateObject{framework::anyOf(cancelled->eventDate),
                                                         cancelledView.eventDate(), false};
            append(list, f.szvTd.rule<DateAfterNowValidator, Td::EFS_SZV_TD_1_7>(dateObject, person));
            append(list, f.szvTd.rule<FirstDateBeforeSecondDateValidator, Td::EFS_SZV_TD_1_8>(
                             dateObject, efs1.fillingDate, person, std::nullopt));
        }
    }
    return result;
}

}  // namespace mirt::rules
