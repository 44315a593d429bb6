/*
 * Generates the record operations for the report summary from its field list.
 */
#include "engine/results/ValidationDocumentResponseDto.h"

#include "values/RecordImpl.h"

namespace mirt::engine::results {

MIRT_RECORD_DEFINE(ValidationDocumentResponseDto, MIRT_VALIDATION_DOCUMENT_RESPONSE_DTO_FIELDS)

}  // namespace mirt::engine::results
