#pragma once

#include "common/enums/XmlValidationInfo.h"
#include "upp/register/dto/ValidationErrorDto.h"
#include "upp/register/dto/ValidationGroupDto.h"

namespace efs1::xml::engine::mapper {

// The check block of the protocol of a report not well-formed or of no supported format.
class XmlErrorMapper {
public:
    static constexpr common::enums::XmlValidationInfo XML_VALIDATION = common::enums::XmlValidationInfo::CORRECT_XML;

    upp::register_::dto::ValidationGroupDto toValidationGroupDto(
        const upp::register_::dto::ValidationErrorDto& error) const;
};

}  // namespace efs1::xml::engine::mapper
