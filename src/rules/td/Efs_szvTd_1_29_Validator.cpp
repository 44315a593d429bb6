/*
 * Fails an event that repeats a code in codesVf.
 */
#include "rules/td/Efs_szvTd_1_29_Validator.h"

#include <set>

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_29_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || event->codesVf.size() < 2) return {};
    // A set drops duplicates, so a smaller size shows a repeat: НЕПД given twice makes 1 against
    // 2. The views point into the event's strings, which outlive the set.
    const std::set<std::string_view> distinct(event->codesVf.begin(), event->codesVf.end());
    if (distinct.size() < event->codesVf.size()) return eventError(validationObject_, info_, person_, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

}  // namespace mirt::rules::td
