/*
 * Holds the checks made for one person as a plain record of optional fields. The field list macro
 * is the single source for the members here and for the definitions in the source file.
 */
#pragma once

#include "values/Record.h"
#include "engine/results/ValidationResultDto.h"

namespace mirt::engine::results {

// Per-person summary of checks; never made by this system.
#define MIRT_PERSON_VALIDATION_RESULT_DTO_FIELDS(F)      \
    F(std::optional<std::int64_t>, id)                   \
    F(std::optional<std::int64_t>, personId)             \
    F(std::optional<std::int64_t>, uppId)                \
    F(std::optional<std::int64_t>, validationProtocolId) \
    F(std::optional<std::int32_t>, maxResultCode)        \
    F(std::optional<std::vector<ValidationResultDto>>, validationResults)

struct PersonValidationResultDto {
    // The list nests whole ValidationResultDto values, so copying this record also copies each
    // check and its errors.
    MIRT_PERSON_VALIDATION_RESULT_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(PersonValidationResultDto)
};

}  // namespace mirt::engine::results
