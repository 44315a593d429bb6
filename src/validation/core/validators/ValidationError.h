/*
 * Pairs the object concerned with optional details; a reader has to check each optional before
 * use, as just validationObject is present in every finding.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "validation/core/validators/ValidationObject.h"

namespace validation::core::validators {

// One finding of a rule.
struct ValidationError {
    ValidationObject validationObject;
    std::optional<std::string> expectedValue;
    std::optional<std::int64_t> personId;
    std::optional<std::string> objectName;
    std::optional<std::string> objectValue;
};

}  // namespace validation::core::validators
