#pragma once

// Amount comparisons of the contributions section.

#include <any>
#include <vector>

#include "values/Decimal.h"
#include "rules/framework/BasicValidators.h"

namespace mirt::rules::generic {

using values::Decimal;

// Reports a value below its bound; silent without the value or the bound. Value and bound are both
// Decimal or both int32.
class CompareTwoValuesValidator final : public framework::StaticValidator {
public:
    CompareTwoValuesValidator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              std::any value2)
        : framework::StaticValidator(std::move(info)),
          value2_(std::move(value2)),
          validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    std::any value2_;
    framework::ValidationObject validationObject_;
};

// Reports an amount that differs from the sum of its terms; silent without terms.
class CompareValueAndSumValidator : public framework::StaticValidator {
public:
    CompareValueAndSumValidator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                                std::vector<Decimal> terms)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          terms_(std::move(terms)) {}
    framework::ValidationResults validate() override;

protected:
    framework::ValidationObject validationObject_;
    std::vector<Decimal> terms_;
};

}  // namespace mirt::rules::generic
