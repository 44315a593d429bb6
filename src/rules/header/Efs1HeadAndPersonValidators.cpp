/*
 * Tells whether something is stated in a head text, in the surname and name of the head, and in
 * the subsections of a person. Each validate() reads its typed object and answers with no result,
 * a correct result or an error.
 */
#include "rules/header/Efs1HeadAndPersonValidators.h"

#include "rules/framework/UtilsValidator.h"

namespace mirt::rules::header {

using model::HeadInfo;
using model::PersonInfoEfs;

namespace {

bool blank(const std::optional<std::string>& text) { return !text || framework::UtilsValidator::isBlank(*text); }

}  // namespace

framework::ValidationResults Efs1_1_8_Validator::validate() {
    const auto* text = validationObject_.get<std::string>();
    // An absent text and a filled one both end here without a result; only a text that is present
    // but blank goes on to the error.
    if (!text || !framework::UtilsValidator::isBlank(*text)) return {};
    return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
}

framework::ValidationResults Vszl_Fio_1_1_Validator::validate() {
    const auto* head = value_.get<model::Ref<HeadInfo>>();
    // One filled part is enough. A missing head falls through to the error, whereas the other two
    // rules return nothing when their object is absent.
    if (head && *head && (!blank((*head)->headSurname) || !blank((*head)->headName)))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        value_, info_, std::nullopt, nullptr, framework::SectionInvalidCause::ALL_ZL_IN_REPORT);
}

framework::ValidationResults Efs1_1_9_Validator::validate() {
    const auto* found = validationObject_.get<std::shared_ptr<PersonInfoEfs>>();
    if (!found || !*found) return {};
    const auto& person = **found;
    // A list that is present but empty counts as absent, while szvTd counts by its presence alone.
    if ((person.szvStajList && !person.szvStajList->empty()) || (person.szpGosList && !person.szpGosList->empty()) ||
        person.szvTd)
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        validationObject_, info_, std::nullopt, *found, framework::SectionInvalidCause::ZL);
}

}  // namespace mirt::rules::header
