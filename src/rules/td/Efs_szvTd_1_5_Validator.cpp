/*
 * Requires position or additionalInformationOfEvent on events of the RIGHT_TYPES kinds.
 */
#include "rules/td/Efs_szvTd_1_5_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_5_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || !isKindOf(RIGHT_TYPES, event->informationTdType)) return {};
    // Either field is enough and its text is not checked; the error needs both to be absent.
    if (event->position || event->additionalInformationOfEvent)
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return eventError(validationObject_, info_, person_, workActivityId_);
}

}  // namespace mirt::rules::td
