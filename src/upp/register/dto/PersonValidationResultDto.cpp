/*
 * Generates the record definitions of PersonValidationResultDto from its field list macro.
 */
#include "upp/register/dto/PersonValidationResultDto.h"

#include "common/record/RecordImpl.h"

namespace upp::register_::dto {

MIRT_RECORD_DEFINE(PersonValidationResultDto, MIRT_PERSON_VALIDATION_RESULT_DTO_FIELDS)

}  // namespace upp::register_::dto
