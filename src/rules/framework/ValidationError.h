#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "model/ValidationObject.h"
#include "rules/framework/SectionInvalidCause.h"

namespace mirt::rules::framework {

// The value under test and its element, from the model.
using model::anyOf;
using model::ValidationObject;
using model::ValidationValue;

using ObjectIds = std::set<std::int64_t>;

// One finding. A section error (SectionValidationError) is one whose errorType is set;
// it also carries the ids of the report blocks it invalidates.
struct ValidationError {
    ValidationObject validationObject;
    std::optional<std::string> expectedValue;
    std::optional<std::int64_t> personId;
    std::optional<std::string> objectName;
    std::optional<std::string> objectValue;
    std::optional<std::string> snils;
    std::optional<std::int32_t> personPosition;
    std::int32_t resultCode = 0;
    std::optional<SectionInvalidCause> errorType;
    std::optional<ObjectIds> objectIds;

    bool isSection() const { return errorType.has_value(); }
};

}  // namespace mirt::rules::framework
