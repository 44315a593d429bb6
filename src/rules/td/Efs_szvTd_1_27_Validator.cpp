/*
 * Judges events with two or more codes in codesVf by looking for the permitted codes among them.
 */
#include "rules/td/Efs_szvTd_1_27_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_27_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || event->codesVf.size() < 2) return {};
    const auto& codes = event->codesVf;
    // The search runs from the permitted codes to the event's, so order does not matter but both
    // must be there: НЕПД with ДГПХ fails for want of НЕПН.
    const bool permittedPair = std::all_of(PERMITTED_CODE_VF_LIST.begin(), PERMITTED_CODE_VF_LIST.end(),
                                           [&](std::string_view p) { return isCodeOf(codes, p); });
    if (permittedPair) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return eventError(validationObject_, info_, person_, workActivityId_);
}

}  // namespace mirt::rules::td
