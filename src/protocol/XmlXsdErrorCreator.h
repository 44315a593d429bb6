#pragma once

#include "engine/results/ValidationErrorDto.h"
#include "engine/results/ValidationGroupDto.h"

namespace mirt::protocol {

// The one check block of a report that failed reading: "АФ.СХ.1.1" when the error's object
// value is "XSD", "АФ.КСФ.1.1" otherwise; result code 50, the error as its only error.
class XmlXsdErrorCreator {
public:
    engine::results::ValidationGroupDto createValidationGroup(const engine::results::ValidationErrorDto& error) const;
};

}  // namespace mirt::protocol
