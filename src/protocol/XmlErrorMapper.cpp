/*
 * Wraps one reading error in the group of the CORRECT_XML check, whatever its object value.
 */
#include "protocol/XmlErrorMapper.h"

#include "protocol/ReadingFailureGroup.h"

namespace mirt::protocol {

engine::results::ValidationGroupDto XmlErrorMapper::toValidationGroupDto(
    const engine::results::ValidationErrorDto& error) const {
    return readingFailureGroup(XML_VALIDATION, error);
}

}  // namespace mirt::protocol
