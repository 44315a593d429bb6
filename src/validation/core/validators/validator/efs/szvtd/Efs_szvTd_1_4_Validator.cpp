#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_4_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_4_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || !isKindOf(RIGHT_TYPES, event->informationTdType)) return {};
    if (event->groundsDismissal) return eventError(validationObject_, info_, person_, workActivityId_);
    return UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace validation::core::validators::validator::efs::szvtd
