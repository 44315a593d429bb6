#include "rules/td/Efs_szvTd_1_3_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_3_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || !isKindOf(RIGHT_TYPES, event->informationTdType)) return {};
    // The schema requires the date; an event without one is not judged.
    if (!event->eventDate || *event->eventDate < RIGHT_DATE) return {};
    if (!event->codeVFByOKZ || framework::UtilsValidator::isBlank(*event->codeVFByOKZ))
        return eventError(validationObject_, info_, person_, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::td
