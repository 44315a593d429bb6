/*
 * Generates the record definitions of ValidationDocumentResponseDto from its field list macro.
 */
#include "upp/register/dto/response/ValidationDocumentResponseDto.h"

#include "common/record/RecordImpl.h"

namespace upp::register_::dto::response {

MIRT_RECORD_DEFINE(ValidationDocumentResponseDto, MIRT_VALIDATION_DOCUMENT_RESPONSE_DTO_FIELDS)

}  // namespace upp::register_::dto::response
