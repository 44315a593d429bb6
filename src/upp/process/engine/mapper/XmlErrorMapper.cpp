/*
 * Binds the shared block builder to the check in XML_VALIDATION, so the caller supplies only the
 * error.
 */
#include "upp/process/engine/mapper/XmlErrorMapper.h"

#include "upp/process/engine/mapper/ReadingFailureGroup.h"

namespace efs1::xml::engine::mapper {

upp::register_::dto::ValidationGroupDto XmlErrorMapper::toValidationGroupDto(
    const upp::register_::dto::ValidationErrorDto& error) const {
    return readingFailureGroup(XML_VALIDATION, error);
}

}  // namespace efs1::xml::engine::mapper
