/*
 * Compares an amount with a bound or with the sum of its terms. Each rule returns an empty list
 * when it has nothing to compare, a correct result when the amount fits and an error otherwise.
 */
#include "rules/generic/CompareValidators.h"

#include <stdexcept>

namespace mirt::rules::generic {

namespace {

// -1, 0, 1; std::invalid_argument for values of different kinds.
int compare(const std::any& a, const std::any& b) {
    // Both sides must hold the same type: a Decimal against an int32 is not converted but falls
    // through to the throw.
    if (const auto* x = std::any_cast<Decimal>(&a))
        if (const auto* y = std::any_cast<Decimal>(&b)) return x->compareTo(*y);
    if (const auto* x = std::any_cast<std::int32_t>(&a))
        if (const auto* y = std::any_cast<std::int32_t>(&b)) return *x < *y ? -1 : (*x > *y ? 1 : 0);
    throw std::invalid_argument("CompareTwoValuesValidator: несравнимые значения");
}

}  // namespace

framework::ValidationResults CompareTwoValuesValidator::validate() {
    if (!validationObject_.hasValue() || !value2_.has_value()) return {};
    // Only a smaller value is reported: 4 against 5 fails, 5 against 5 passes.
    if (compare(validationObject_.value, value2_) < 0)
        return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

framework::ValidationResults CompareValueAndSumValidator::validate() {
    if (terms_.empty()) return {};
    const auto* amount = validationObject_.get<Decimal>();
    // Not reached for the rules in use (the compared amounts are mandatory).
    if (!amount) return {};
    Decimal sum;
    for (const auto& t : terms_) sum = sum + t;
    // Equality is exact, with no tolerance: terms 10 and 5 accept 15 and reject 14 and 16.
    if (amount->compareTo(sum) == 0) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
}

}  // namespace mirt::rules::generic
