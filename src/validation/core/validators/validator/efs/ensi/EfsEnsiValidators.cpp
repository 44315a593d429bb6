/*
 * Checks classifier codes of a report against sets of known codes and turns a missing or unknown
 * code into validation results. Each validator takes its code from the validation object or, for
 * the OKOGU rule, from the report itself, and looks it up through one shared exact-match helper.
 * The validators differ in what they do with a blank code and in the section, person and block id
 * they attach to a failure. A null code set lists nothing, so every code looked up in it counts as
 * unknown.
 */
#include "validation/core/validators/validator/efs/ensi/EfsEnsiValidators.h"

#include "validation/core/document/efs1/structure/SzpGosModel.h"
#include "validation/core/document/szvtd/SzvTdModel.h"

namespace validation::core::validators::validator::efs::ensi {

namespace {

// Exact comparison: no trimming, no change of case.
bool listed(const CodeSetPtr& codes, const std::string& code) { return codes && codes->count(code) > 0; }

// Takes a pointer so that an absent code and a whitespace-only one are handled alike; once it
// returns false the pointer can be dereferenced.
bool blank(const std::string* text) { return !text || UtilsValidator::isBlank(*text); }

}  // namespace

ValidationResults Efs_Ensi_1_1_Validator::validate() {
    const auto* code = validationObject_.get<std::string>();
    // A missing code falls through to the failure below, just like an unlisted one.
    if (code && listed(dictionaryOkvedCodeCache_, *code)) return {};
    return UtilsValidator::getValidationResultWithPersonExSection(validationObject_, info_, std::nullopt, nullptr,
                                                                  SectionInvalidCause::ALL_ZL_IN_REPORT);
}

ValidationResults Efs_Ensi_1_2_Validator::validate() {
    // An absent count is treated as 0, so the rule applies only to reports that declare at least
    // one person with such pay.
    if (!efs1_ || efs1_->quantityPersonSzpgos.value_or(0) < 1) return {};
    // The insurer reported for wins whenever it is present, even if its own code is absent; there
    // is no fallback to the other employer's code.
    const auto& insurer = efs1_->employerForWhom ? efs1_->employerForWhom : efs1_->employer;
    const std::string* code = insurer && insurer->okogu ? &*insurer->okogu : nullptr;
    if (!blank(code) && listed(dictionaryOkoguCodeCache_, *code)) return {};
    // One bad report-level code is reported against every pay object gathered by getErrorList, not
    // as a single error.
    return UtilsValidator::createValidationResultSection(getErrorList(), info_, SectionInvalidCause::All_GOS_IN_REPORT);
}

// Persons in position order, the blocks of a person by block id, each block's objects in document order.
ValidationErrors Efs_Ensi_1_2_Validator::getErrorList() const {
    ValidationErrors errors;
    for (const auto& [position, data] : metadataPositionSnilsMap_) {
        if (!data || data->szpgosMapVO.empty()) continue;
        // One person record is built per position and shared by all errors of that person.
        auto person = std::make_shared<document::efs1::structure::PersonInfoEfs>();
        person->personId = data->personId;
        person->snils = data->snils;
        person->fio = data->fio;
        for (const auto& [id, objects] : data->szpgosMapVO)
            for (const auto& object : objects)
                errors.push_back(
                    UtilsValidator::getValidationErrorEx(object, info_, std::nullopt, person, std::nullopt));
    }
    return errors;
}

ValidationResults Efs_Ensi_1_3_Validator::validate() {
    const auto* code = validationObject_.get<std::string>();
    // The STATELESS code is accepted before the lookup, so it need not be in the country list. A
    // blank code fails.
    if (!blank(code) && (*code == STATELESS || listed(dictionaryOksmCodeCache_, *code)))
        return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::getValidationResultWithPersonExInnSection(validationObject_, info_, std::nullopt, person_,
                                                                     std::nullopt, SectionInvalidCause::ZL);
}

ValidationResults Efs_Ensi_1_4_Validator::validate() {
    const auto* event = validationObject_.get<document::Ref<document::szvtd::AddedEvent>>();
    if (!event || !*event) return {};
    const auto& code = (*event)->codeVFByOKZ;
    // A blank code gives no result at all here, whereas in the 1_5 rule below it is a failure.
    if (!code || UtilsValidator::isBlank(*code)) return {};
    if (listed(dictionaryOkzCodeBeOkzCache_, *code)) return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::getValidationResultWithPersonExSection(validationObject_, info_, std::nullopt, person_,
                                                                  SectionInvalidCause::TD, workActivityId_);
}

ValidationResults Efs_Ensi_1_5_Validator::validate() {
    const auto* entry = validationObject_.get<document::Ref<document::efs1::structure::UzzpEfs>>();
    if (!entry || !*entry) return {};
    const auto& code = (*entry)->positionCode;
    // The position is matched by the short name in the dictionary, and an absent or blank code
    // goes on to the failure.
    if (code && !UtilsValidator::isBlank(*code) && listed(dictionaryProfemstatemunicinsShortNameCache_, *code))
        return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::getValidationResultWithPersonExSection(validationObject_, info_, std::nullopt, person_,
                                                                  SectionInvalidCause::GOS, szpgosId_);
}

}  // namespace validation::core::validators::validator::efs::ensi
