#pragma once

#include "values/enums/XmlValidationInfo.h"
#include "engine/results/ValidationErrorDto.h"
#include "engine/results/ValidationGroupDto.h"

namespace mirt::protocol {

// The single check block of a reading-failure protocol: block named after the check's group,
// one failed check with the given error as its only error.
engine::results::ValidationGroupDto readingFailureGroup(values::enums::XmlValidationInfo info,
                                                        const engine::results::ValidationErrorDto& error);

}  // namespace mirt::protocol
