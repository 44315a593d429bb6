/*
 * Fails an event of the RIGHT_TYPES kinds that gives groundsDismissal.
 */
#include "rules/td/Efs_szvTd_1_4_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_4_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || !isKindOf(RIGHT_TYPES, event->informationTdType)) return {};
    // Presence is enough for the error; the content of the grounds is not read.
    if (event->groundsDismissal) return eventError(validationObject_, info_, person_, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::td
