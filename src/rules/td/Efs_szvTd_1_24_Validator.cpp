/*
 * Fails an event outside the WRONG_TYPE kinds when it carries a WRONG_CODE_VF code.
 */
#include "rules/td/Efs_szvTd_1_24_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_24_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    // The listed kinds are exempt; an event with no kind is in no set, so it is still judged.
    if (!event || isKindOf(WRONG_TYPE, event->informationTdType)) return {};
    const bool listed = std::any_of(event->codesVf.begin(), event->codesVf.end(),
                                    [](const std::string& code) { return isCodeOf(WRONG_CODE_VF, code); });
    // A code may stand in the codesVf list or in the single codeVF, so both are searched and one
    // hit fails.
    if (listed || (event->codeVF && isCodeOf(WRONG_CODE_VF, *event->codeVF)))
        return eventError(validationObject_, info_, person_, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::td
