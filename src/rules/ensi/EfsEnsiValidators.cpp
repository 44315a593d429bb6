/*
 * Tests codes of a report for exact membership in dictionary sets handed over at construction.
 * Four rules read their value from the validation object, while the state-authority rule starts at
 * the report root and picks the insurer itself. A code that passes gives an empty list or a
 * correct result, and a failure gives an error tied to the report section the rule names. A null
 * or empty set lists no code, so a rule must be left out when its set is not usable.
 */
#include "rules/ensi/EfsEnsiValidators.h"

#include "model/SzpGosModel.h"
#include "model/SzvTdModel.h"

namespace mirt::rules::ensi {

namespace {

// Exact comparison: no trimming, no change of case.
bool listed(const CodeSetPtr& codes, const std::string& code) { return codes && codes->count(code) > 0; }

bool blank(const std::string* text) { return !text || framework::UtilsValidator::isBlank(*text); }

}  // namespace

// A missing code fails just like an unlisted one. No person is passed, since the code belongs to
// the insurer.
framework::ValidationResults Efs_Ensi_1_1_Validator::validate() {
    const auto* code = validationObject_.get<std::string>();
    if (code && listed(dictionaryOkvedCodeCache_, *code)) return {};
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        validationObject_, info_, std::nullopt, nullptr, framework::SectionInvalidCause::ALL_ZL_IN_REPORT);
}

framework::ValidationResults Efs_Ensi_1_2_Validator::validate() {
    // An absent count is taken as 0, so the rule stays silent unless at least one person is
    // counted.
    if (!efs1_ || efs1_->quantityPersonSzpgos.value_or(0) < 1) return {};
    // When employerForWhom is present its code alone decides: if it has no okogu the rule fails,
    // with no second look at employer.
    const auto& insurer = efs1_->employerForWhom ? efs1_->employerForWhom : efs1_->employer;
    // Points into the report that efs1_ keeps alive. A missing insurer or code becomes null, which
    // blank() accepts.
    const std::string* code = insurer && insurer->okogu ? &*insurer->okogu : nullptr;
    if (!blank(code) && listed(dictionaryOkoguCodeCache_, *code)) return {};
    return framework::UtilsValidator::createValidationResultSection(getErrorList(), info_,
                                                                    framework::SectionInvalidCause::All_GOS_IN_REPORT);
}

// Persons in position order, the blocks of a person by block id, each block's objects in document order.
framework::ValidationErrors Efs_Ensi_1_2_Validator::getErrorList() const {
    framework::ValidationErrors errors;
    for (const auto& [position, data] : metadataPositionSnilsMap_) {
        if (!data || data->szpgosMapVO.empty()) continue;
        // One person object is shared by all errors of that person. A person with blocks of 2 and
        // 1 objects adds three errors, all returned in one section result.
        auto person = std::make_shared<model::PersonInfoEfs>();
        person->personId = data->personId;
        person->snils = data->snils;
        person->fio = data->fio;
        for (const auto& [id, objects] : data->szpgosMapVO)
            for (const auto& object : objects)
                errors.push_back(
                    framework::UtilsValidator::getValidationErrorEx(object, info_, std::nullopt, person, std::nullopt));
    }
    return errors;
}

framework::ValidationResults Efs_Ensi_1_3_Validator::validate() {
    const auto* code = validationObject_.get<std::string>();
    // blank() must come first, as it guards the dereference of a null code. STATELESS is accepted
    // before the dictionary is asked, so it need not be in the set.
    if (!blank(code) && (*code == STATELESS || listed(dictionaryOksmCodeCache_, *code)))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResultWithPersonExInnSection(
        validationObject_, info_, std::nullopt, person_, std::nullopt, framework::SectionInvalidCause::ZL);
}

framework::ValidationResults Efs_Ensi_1_4_Validator::validate() {
    const auto* event = validationObject_.get<model::Ref<model::AddedEvent>>();
    if (!event || !*event) return {};
    const auto& code = (*event)->codeVFByOKZ;
    // The code is optional here: absent or blank gives no result, neither correct nor failed.
    if (!code || framework::UtilsValidator::isBlank(*code)) return {};
    if (listed(dictionaryOkzCodeBeOkzCache_, *code))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        validationObject_, info_, std::nullopt, person_, framework::SectionInvalidCause::TD, workActivityId_);
}

framework::ValidationResults Efs_Ensi_1_5_Validator::validate() {
    const auto* entry = validationObject_.get<model::Ref<model::UzzpEfs>>();
    if (!entry || !*entry) return {};
    const auto& code = (*entry)->positionCode;
    // Unlike the occupation code above, an absent or blank position code falls through to the
    // error.
    if (code && !framework::UtilsValidator::isBlank(*code) &&
        listed(dictionaryProfemstatemunicinsShortNameCache_, *code))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        validationObject_, info_, std::nullopt, person_, framework::SectionInvalidCause::GOS, szpgosId_);
}

}  // namespace mirt::rules::ensi
