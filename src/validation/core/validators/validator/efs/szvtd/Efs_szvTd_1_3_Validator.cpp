#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_3_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_3_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || !isKindOf(RIGHT_TYPES, event->informationTdType)) return {};
    // The schema requires the date; an event without one is not judged.
    if (!event->eventDate || *event->eventDate < RIGHT_DATE) return {};
    if (!event->codeVFByOKZ || UtilsValidator::isBlank(*event->codeVFByOKZ))
        return eventError(validationObject_, info_, person_, workActivityId_);
    return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace validation::core::validators::validator::efs::szvtd
