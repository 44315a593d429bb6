/*
 * Checks that dismissal grounds of the "ИНОЕ" type name a regulatory document and a place in it.
 */
#include "rules/td/Efs_szvTd_1_6_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_6_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || !event->groundsDismissal) return {};
    const auto& grounds = *event->groundsDismissal;
    if (grounds.groundsDismissalType != "ИНОЕ" && grounds.groundsDismissalType != "иное") return {};
    // The document is required and one of the four place fields suffices: a document with only a
    // point passes, a point alone fails.
    if (!grounds.regulatoryDocument || !(grounds.part || grounds.section || grounds.point || grounds.subPoint))
        return eventError(validationObject_, info_, person_, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::td
