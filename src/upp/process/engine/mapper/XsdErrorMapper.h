#pragma once

#include "common/enums/XmlValidationInfo.h"
#include "upp/register/dto/ValidationErrorDto.h"
#include "upp/register/dto/ValidationGroupDto.h"

namespace efs1::xml::engine::mapper {

// The check block of the protocol of a report failing its schema.
class XsdErrorMapper {
public:
    static constexpr common::enums::XmlValidationInfo XSD_VALIDATION = common::enums::XmlValidationInfo::CORRECT_XSD_SCHEMA;

    upp::register_::dto::ValidationGroupDto toValidationGroupDto(
        const upp::register_::dto::ValidationErrorDto& error) const;
};

}  // namespace efs1::xml::engine::mapper
