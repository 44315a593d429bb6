/*
 * Checks that the insurer's head and an insured person have something stated, reading each from a
 * type-erased ValidationObject. A null or unexpected value yields an empty result in the rules for
 * a head part and for a person, but a failure in the rule for the head's name.
 */
#include "validation/core/validators/validator/efs/efs1/Efs1HeadAndPersonValidators.h"

#include "validation/core/validators/helpers/UtilsValidator.h"

namespace validation::core::validators::validator::efs::efs1 {

using document::efs1::structure::HeadInfo;
using document::efs1::structure::PersonInfoEfs;

namespace {

// Treats an absent text and a blank one alike.
bool blank(const std::optional<std::string>& text) { return !text || UtilsValidator::isBlank(*text); }

}  // namespace

ValidationResults Efs1_1_8_Validator::validate() {
    const auto* text = validationObject_.get<std::string>();
    // A filled text gives an empty result, not an explicit correct one.
    if (!text || !UtilsValidator::isBlank(*text)) return {};
    return UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
}

ValidationResults Vszl_Fio_1_1_Validator::validate() {
    const auto* head = value_.get<document::Ref<HeadInfo>>();
    // One filled part is enough: a blank surname with a filled name passes.
    if (head && *head && (!blank((*head)->headSurname) || !blank((*head)->headName)))
        return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, nullptr,
                                                                  SectionInvalidCause::ALL_ZL_IN_REPORT);
}

ValidationResults Efs1_1_9_Validator::validate() {
    // The requested pointer type must match the stored one; the same pointer later names the
    // person in the failing result.
    const auto* found = validationObject_.get<std::shared_ptr<PersonInfoEfs>>();
    if (!found || !*found) return {};
    const auto& person = **found;
    // An empty list counts as no subsection, whereas szvTd counts by its presence alone.
    if ((person.szvStajList && !person.szvStajList->empty()) || (person.szpGosList && !person.szpGosList->empty()) ||
        person.szvTd)
        return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::getValidationResultWithPersonExSection(validationObject_, info_, std::nullopt, *found,
                                                                  SectionInvalidCause::ZL);
}

}  // namespace validation::core::validators::validator::efs::efs1
