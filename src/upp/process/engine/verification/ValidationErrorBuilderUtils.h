#pragma once

#include "upp/register/dto/ValidationErrorDto.h"

namespace efs1::xml::engine::verification {

// The one error record a reading-failure protocol shows; a new record on every call.
class ValidationErrorBuilderUtils {
public:
    // Not well-formed or of no supported format: line 1, path "/", value "XML", position 1.
    static upp::register_::dto::ValidationErrorDto buildXmlError();
    // Failed schema check: line 1, path "/", value "XSD", position 1.
    static upp::register_::dto::ValidationErrorDto buildXsdError();
};

}  // namespace efs1::xml::engine::verification
