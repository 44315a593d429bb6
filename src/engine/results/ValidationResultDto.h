#pragma once

#include "values/Record.h"
#include "engine/results/ValidationErrorDto.h"

namespace mirt::engine::results {

// One check with the errors it found.
#define MIRT_VALIDATION_RESULT_DTO_FIELDS(F)                            \
    F(std::optional<std::int64_t>, id)                                  \
    F(std::optional<std::int64_t>, uppId)                               \
    F(std::optional<std::int64_t>, personValidationResultId)            \
    F(std::optional<std::int64_t>, validationGroupId)                   \
    F(std::optional<std::string>, validationCode)                       \
    F(std::optional<std::string>, description)                          \
    F(std::optional<std::int32_t>, resultCode)                          \
    F(std::optional<std::vector<ValidationErrorDto>>, validationErrors) \
    F(std::optional<std::int32_t>, errorCount)

struct ValidationResultDto {
    MIRT_VALIDATION_RESULT_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(ValidationResultDto)

    // 0 for the same validationCode; else -1 when this resultCode is greater,
    // +1 otherwise (so two codes with equal result codes both give +1). Not a
    // strict weak order: never sort with it. Throws std::invalid_argument when
    // this validationCode is absent, or the codes differ and a resultCode is absent.
    int compareTo(const ValidationResultDto& other) const;
};

}  // namespace mirt::engine::results
