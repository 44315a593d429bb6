/*
 * Gathers the registration numbers an event gives and passes when there are none or when one
 * equals that of employer or employerForWhom.
 */
#include "rules/td/Efs_szvTd_1_26_Validator.h"

namespace mirt::rules::td {

namespace {

// One of the numbers equals the insurer's registration number; an insurer without one matches none.
bool namesInsurer(const std::vector<const std::string*>& numbers, const model::Ref<model::InsurerEfs>& insurer) {
    if (!insurer || !insurer->regNum) return false;
    return std::any_of(numbers.begin(), numbers.end(), [&](const std::string* n) { return *n == *insurer->regNum; });
}

}  // namespace

framework::ValidationResults Efs_szvTd_1_26_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event) return {};
    // The pointers refer to strings inside the event and are used only within this call.
    std::vector<const std::string*> numbers;
    for (const auto* n : {&event->regNumber1, &event->regNumber2})
        if (*n) numbers.push_back(&**n);
    // Without a report there is nothing to match, so a given number fails. One match is enough:
    // with "A" and "B" given and "B" the employer's, the event passes.
    if (numbers.empty() ||
        (efs1_ && (namesInsurer(numbers, efs1_->employer) || namesInsurer(numbers, efs1_->employerForWhom))))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return eventError(validationObject_, info_, person_, workActivityId_);
}

}  // namespace mirt::rules::td
