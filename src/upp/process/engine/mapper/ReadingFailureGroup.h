#pragma once

#include "common/enums/XmlValidationInfo.h"
#include "upp/register/dto/ValidationErrorDto.h"
#include "upp/register/dto/ValidationGroupDto.h"

namespace efs1::xml::engine::mapper {

// The single check block of a reading-failure protocol: block named after the check's group,
// one failed check with the given error as its only error.
upp::register_::dto::ValidationGroupDto readingFailureGroup(common::enums::XmlValidationInfo info,
                                                            const upp::register_::dto::ValidationErrorDto& error);

}  // namespace efs1::xml::engine::mapper
