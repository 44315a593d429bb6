#pragma once

#include "engine/results/ValidationErrorDto.h"

namespace mirt::protocol {

// The one error record a reading-failure protocol shows; a new record on every call.
class ValidationErrorBuilderUtils {
public:
    // Not well-formed or of no supported format: line 1, path "/", value "XML", position 1.
    static engine::results::ValidationErrorDto buildXmlError();
    // Failed schema check: line 1, path "/", value "XSD", position 1.
    static engine::results::ValidationErrorDto buildXsdError();
};

}  // namespace mirt::protocol
