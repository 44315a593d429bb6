/*
 * Describes one error of a check: where it was found, what was expected and what was there.
 * Members and operations share one field list.
 */
#pragma once

#include "values/Record.h"

namespace mirt::engine::results {

// One error found by a check.
#define MIRT_VALIDATION_ERROR_DTO_FIELDS(F)            \
    F(std::optional<std::int64_t>, id)                 \
    F(std::optional<std::int64_t>, validationResultId) \
    F(std::optional<std::int64_t>, lineNumber)         \
    F(std::optional<std::string>, path)                \
    F(std::optional<std::string>, expectedValue)       \
    F(std::optional<std::string>, objectName)          \
    F(std::optional<std::string>, objectValue)         \
    F(std::optional<std::int64_t>, personId)           \
    F(std::optional<std::int32_t>, position)

// validationResultId is a plain number, so nothing here ties the error to the result that holds
// it.
struct ValidationErrorDto {
    MIRT_VALIDATION_ERROR_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(ValidationErrorDto)
};

}  // namespace mirt::engine::results
