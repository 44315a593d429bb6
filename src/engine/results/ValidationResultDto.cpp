/*
 * Generates the record operations for a check and compares checks by code.
 */
#include "engine/results/ValidationResultDto.h"

#include "values/RecordImpl.h"

#include <stdexcept>

namespace mirt::engine::results {

MIRT_RECORD_DEFINE(ValidationResultDto, MIRT_VALIDATION_RESULT_DTO_FIELDS)

int ValidationResultDto::compareTo(const ValidationResultDto& other) const {
    if (!validationCode) throw std::invalid_argument("validationCode is null");
    if (validationCode == other.validationCode) return 0;
    // Reached only when the validation codes differ: equal codes give 0 even without result codes.
    if (!resultCode || !other.resultCode) throw std::invalid_argument("resultCode is null");
    return *resultCode > *other.resultCode ? -1 : 1;
}

}  // namespace mirt::engine::results
