/*
 * Generates the record operations for the per-person summary from its field list.
 */
#include "engine/results/PersonValidationResultDto.h"

#include "values/RecordImpl.h"

namespace mirt::engine::results {

MIRT_RECORD_DEFINE(PersonValidationResultDto, MIRT_PERSON_VALIDATION_RESULT_DTO_FIELDS)

}  // namespace mirt::engine::results
