/*
 * Generates the record definitions of ValidationErrorDto from its field list macro.
 */
#include "upp/register/dto/ValidationErrorDto.h"

#include "common/record/RecordImpl.h"

namespace upp::register_::dto {

MIRT_RECORD_DEFINE(ValidationErrorDto, MIRT_VALIDATION_ERROR_DTO_FIELDS)

}  // namespace upp::register_::dto
