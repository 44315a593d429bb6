#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "validation/core/validators/ValidationError.h"
#include "validation/core/validators/ValidationInfo.h"

namespace validation::core::validators {

// The outcome of one rule. Results travel by shared pointer: the result holder
// merges later errors into the first result of a code in place.
struct ValidationResult {
    ValidationInfo info;
    std::optional<std::vector<ValidationError>> errors;
    std::optional<std::string> snils;

    bool isError() const { return errors && !errors->empty(); }
    void addErrors(const std::vector<ValidationError>& more) {
        if (!errors) errors.emplace();
        errors->insert(errors->end(), more.begin(), more.end());
    }
};

using ValidationResultPtr = std::shared_ptr<ValidationResult>;

}  // namespace validation::core::validators
