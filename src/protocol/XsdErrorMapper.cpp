/*
 * Wraps one reading error in the group of the CORRECT_XSD_SCHEMA check, without looking at its
 * object value.
 */
#include "protocol/XsdErrorMapper.h"

#include "protocol/ReadingFailureGroup.h"

namespace mirt::protocol {

engine::results::ValidationGroupDto XsdErrorMapper::toValidationGroupDto(
    const engine::results::ValidationErrorDto& error) const {
    return readingFailureGroup(XSD_VALIDATION, error);
}

}  // namespace mirt::protocol
