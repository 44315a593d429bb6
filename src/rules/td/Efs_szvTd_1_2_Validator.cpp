/*
 * Requires events of the RIGHT_TYPES kinds to carry one of RIGHT_CODES, and leaves other events
 * without a result.
 */
#include "rules/td/Efs_szvTd_1_2_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_2_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || !isKindOf(RIGHT_TYPES, event->informationTdType)) return {};
    const bool listed = std::any_of(event->codesVf.begin(), event->codesVf.end(),
                                    [](const std::string& code) { return isCodeOf(RIGHT_CODES, code); });
    // The code counts in either place. An event with no code at all reaches the error below.
    if (listed || (event->codeVF && isCodeOf(RIGHT_CODES, *event->codeVF)))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return eventError(validationObject_, info_, person_, workActivityId_);
}

}  // namespace mirt::rules::td
