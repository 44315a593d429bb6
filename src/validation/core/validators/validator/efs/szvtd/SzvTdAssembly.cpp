// The rules of one person's employment events.

#include "rulegen/RuleTable.h"
#include "validation/core/validators/factory/AssemblySupport.h"

namespace validation::core::validators::factory {

SzvTdValidationResult Efs1Common::addSzvTdValidators(const Efs1Document& document, const structure::SzvTdEfs& szvTd,
                                                     const metaImpl::SzvTdEfsMetaImpl& view,
                                                     const PersonInfoEfsPtr& person,
                                                     const metaImpl::ZlEfsMetaImpl& personView,
                                                     const ValidationObject& snilsObject,
                                                     const BatchBuilders& builders, RuleList& list) {
    auto& f = *factories_;
    const auto& efs1 = *document.efs1();
    const auto& fields = document.fields();
    SzvTdValidationResult result;

    append(list, f.szvTd.efs_szvTd_1_12_Validator(ValidationObject{anyOf(person->szvTd), share(view), false}, person));
    if (szvTd.statements)
        append(list, f.szvTd.efs_szvTd_1_23_Validator(
                         ValidationObject{std::any(szvTd.statements), view.statements(), false}, person));
    if (person->inn)
        append(list, f.szvTd.efs_szvTd_1_14_Validator(ValidationObject{*person->inn, personView.inn(), true}, person));
    if (format2024Or2026_)
        append(list, f.szvTd.efs_szvTd_1_15_Validator(snilsObject, person, std::nullopt));
    else
        append(list, f.szvTd.efs_szvTd_1_15_Validator(snilsObject, nullptr, person->inn));

    if (!szvTd.td || szvTd.td->workActivityList.empty()) return result;
    const auto listView = view.td();
    std::int32_t a = 0;
    std::int32_t c = 0;
    // The register numbers of the report's insurers, the same for every event.
    std::vector<std::string> regNumbers;
    bool regNumbersMade = false;
    for (const auto& block : szvTd.td->workActivityList) {
        if (!block) continue;
        const std::optional<std::int64_t> id = block->id;
        if (const auto& event = block->addedEvent) {
            ++a;
            const auto eventView = std::make_shared<const metaImpl::AddedEventEfsMetaImpl>(listView.event(a));
            const ValidationObject eventObject{std::any(event), eventView, false};
            result.addedEventMapVO[block->id].push_back(ValidationObject{anyOf(event->uuid), eventView->uuid(), true});
            if (person->createArtificialErrorKM.value_or(false) && a == 1)
                append(list, f.commonDoc.artificialError(
                                 eventObject, infos::EfsSzvTdValidationInfos::EFS_SZV_TD_1_1, person));
            append(list, f.szvTd.efs_szvTd_1_1_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_2_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_3_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_4_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_5_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_6_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_9_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_11_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_17_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_19_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_20_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_24_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_25_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_26_Validator(eventObject, person, document.efs1(), id));
            if (format2026_) {
                append(list, f.szvTd.efs_szvTd_1_27_Validator(eventObject, person, id));
                append(list, f.szvTd.efs_szvTd_1_29_Validator(eventObject, person, id));
                if (ensiCodes_.usable(ensiCodes_.okz))
                    append(list, f.ensi.efs_ensi_1_4_Validator(eventObject, ensiCodes_, person, id));
            }
            const ValidationObject dateObject{anyOf(event->eventDate), eventView->eventDate(), false};
            append(list, f.szvTd.efs_szvTd_1_7_Validator(dateObject, person));
            append(list, f.szvTd.efs_szvTd_1_8_Validator(dateObject, efs1.fillingDate, person));
            append(list, f.szvTd.efs_szvTd_1_21_Validator(dateObject, person->birthDate, person, id));
            append(list, f.commonDB.vs_b_stahovatel_1_5(dateObject, builders.insurer, person, id));
            if (fields.requestBuilderToQvServiceEmployerForWhom)
                append(list, f.commonDB.vs_b_stahovatel_1_5(dateObject, builders.employerForWhom, person, id));
            if ((event->regNumber1 || event->regNumber2) && !regNumbersMade) {
                if (efs1.employer && efs1.employer->regNum) regNumbers.push_back(*efs1.employer->regNum);
                if (efs1.employerForWhom && efs1.employerForWhom->regNum)
                    regNumbers.push_back(*efs1.employerForWhom->regNum);
                regNumbersMade = true;
            }
            if (event->regNumber1)
                append(list, f.commonDB.vs_b_efs_szv_td_1_1(ValidationObject{*event->regNumber1, eventView->regNum1(), true},
                                                            event->informationTdType, regNumbers, person,
                                                            efs1.documentId, id));
            if (event->regNumber2)
                append(list, f.commonDB.vs_b_efs_szv_td_1_1(ValidationObject{*event->regNumber2, eventView->regNum2(), true},
                                                            event->informationTdType, regNumbers, person,
                                                            efs1.documentId, id));
            if (notNullAndNotEmpty(event->basises)) {
                std::int32_t b = 0;
                for (const auto& basis : *event->basises) {
                    ++b;
                    if (!basis || !basis->date) continue;
                    const ValidationObject basisDate{*basis->date, eventView->basis(b).date(), false};
                    append(list, f.szvTd.efs_szvTd_1_13_Validator(basisDate, efs1.fillingDate, person, id));
                    append(list, f.szvTd.efs_szvTd_1_22_Validator(basisDate, person->birthDate, person, id));
                }
            }
            if (event->position)
                append(list, f.szvTd.efs_szvTd_1_28_Validator(
                                 ValidationObject{*event->position, eventView->position(), true}, person, id));
            if (event->structuralDivisions)
                append(list, f.szvTd.efs_szvTd_1_28_Validator(
                                 ValidationObject{*event->structuralDivisions, eventView->structuralDivisions(), true},
                                 person, id));
        }
        if (const auto& cancelled = block->cancelledEvent) {
            ++c;
            const auto cancelledView = listView.eventCanceled(c);
            const ValidationObject dateObject{anyOf(cancelled->eventDate), cancelledView.eventDate(), false};
            append(list, f.szvTd.efs_szvTd_1_7_Validator(dateObject, person));
            append(list, f.szvTd.efs_szvTd_1_8_Validator(dateObject, efs1.fillingDate, person));
        }
    }
    return result;
}

}  // namespace validation::core::validators::factory
