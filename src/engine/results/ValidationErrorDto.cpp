/*
 * Generates the record operations for a check's error from its field list.
 */
#include "engine/results/ValidationErrorDto.h"

#include "values/RecordImpl.h"

namespace mirt::engine::results {

MIRT_RECORD_DEFINE(ValidationErrorDto, MIRT_VALIDATION_ERROR_DTO_FIELDS)

}  // namespace mirt::engine::results
