/*
 * Hands the XSD_VALIDATION constant and the caller's error to readingFailureGroup, which does all
 * the filling.
 */
#include "upp/process/engine/mapper/XsdErrorMapper.h"

#include "upp/process/engine/mapper/ReadingFailureGroup.h"

namespace efs1::xml::engine::mapper {

upp::register_::dto::ValidationGroupDto XsdErrorMapper::toValidationGroupDto(
    const upp::register_::dto::ValidationErrorDto& error) const {
    return readingFailureGroup(XSD_VALIDATION, error);
}

}  // namespace efs1::xml::engine::mapper
