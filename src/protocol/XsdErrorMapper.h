#pragma once

#include "values/enums/XmlValidationInfo.h"
#include "engine/results/ValidationErrorDto.h"
#include "engine/results/ValidationGroupDto.h"

namespace mirt::protocol {

// The check block of the protocol of a report failing its schema.
class XsdErrorMapper {
public:
    static constexpr values::enums::XmlValidationInfo XSD_VALIDATION =
        values::enums::XmlValidationInfo::CORRECT_XSD_SCHEMA;

    engine::results::ValidationGroupDto toValidationGroupDto(const engine::results::ValidationErrorDto& error) const;
};

}  // namespace mirt::protocol
