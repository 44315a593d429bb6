#pragma once

#include "upp/register/dto/ValidationErrorDto.h"
#include "upp/register/dto/ValidationGroupDto.h"

namespace mirt::process {

// The one check block of a report that failed reading: "АФ.СХ.1.1" when the error's object
// value is "XSD", "АФ.КСФ.1.1" otherwise; result code 50, the error as its only error.
class XmlXsdErrorCreator {
public:
    upp::register_::dto::ValidationGroupDto createValidationGroup(const upp::register_::dto::ValidationErrorDto& error) const;
};

}  // namespace mirt::process
