#pragma once

#include "values/enums/XmlValidationInfo.h"
#include "engine/results/ValidationErrorDto.h"
#include "engine/results/ValidationGroupDto.h"

namespace mirt::protocol {

// The check block of the protocol of a report not well-formed or of no supported format.
class XmlErrorMapper {
public:
    static constexpr values::enums::XmlValidationInfo XML_VALIDATION = values::enums::XmlValidationInfo::CORRECT_XML;

    engine::results::ValidationGroupDto toValidationGroupDto(const engine::results::ValidationErrorDto& error) const;
};

}  // namespace mirt::protocol
