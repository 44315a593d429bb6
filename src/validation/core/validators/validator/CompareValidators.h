#pragma once

// Amount comparisons of the contributions section.

#include <any>
#include <vector>

#include "common/math/Decimal.h"
#include "validation/core/validators/BasicValidators.h"

namespace validation::core::validators::validator {

using common::math::Decimal;

// Reports a value below its bound; silent without the value or the bound. Value and bound are both
// Decimal or both int32.
class CompareTwoValuesValidator final : public StaticValidator {
public:
    CompareTwoValuesValidator(ValidationInfo info, ValidationObject validationObject, std::any value2)
        : StaticValidator(std::move(info)),
          value2_(std::move(value2)),
          validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    std::any value2_;
    ValidationObject validationObject_;
};

// Reports an amount that differs from the sum of its terms; silent without terms.
class CompareValueAndSumValidator : public StaticValidator {
public:
    CompareValueAndSumValidator(ValidationInfo info, ValidationObject validationObject,
                                std::vector<Decimal> terms)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          terms_(std::move(terms)) {}
    ValidationResults validate() override;

protected:
    ValidationObject validationObject_;
    std::vector<Decimal> terms_;
};

}  // namespace validation::core::validators::validator
