#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "validation/core/validators/ValidationError.h"
#include "validation/core/validators/ValidationInfo.h"

namespace validation::core::validators {

using ValidationErrors = std::vector<ValidationError>;

// The outcome of one rule. A section result (SectionValidationResult) is one whose errorType
// is set. Results travel by shared pointer: the result holder merges later errors into the
// first result of a code in place.
struct ValidationResult {
    ValidationInfo info;
    std::optional<ValidationErrors> errors;
    std::optional<std::string> snils;
    std::optional<SectionInvalidCause> errorType;

    bool isSection() const { return errorType.has_value(); }
    bool isError() const { return errors && !errors->empty(); }
    void addErrors(const ValidationErrors& more) {
        if (!errors) throw std::logic_error("addErrors: the result has no error list");
        errors->insert(errors->end(), more.begin(), more.end());
    }
};

using ValidationResultPtr = std::shared_ptr<ValidationResult>;
using ValidationResults = std::vector<ValidationResultPtr>;

}  // namespace validation::core::validators
