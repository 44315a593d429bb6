/*
 * Judges only events of the START_GPH kind and fails one that gives any of seven fields.
 */
#include "rules/td/Efs_szvTd_1_1_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_1_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    // An empty result means the rule does not apply, which differs from the pass returned at the
    // end.
    if (!event || event->informationTdType != RIGHT_TYPE) return {};
    // One given field is enough to fail the event.
    const bool forbiddenGiven = event->additionalInformationOfEvent || event->position || event->viewOfAssignedWork ||
                                event->structuralDivisions || event->isPartTimeOfEmployee || event->dateAt ||
                                event->dateTo;
    if (forbiddenGiven) return eventError(validationObject_, info_, person_, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::td
