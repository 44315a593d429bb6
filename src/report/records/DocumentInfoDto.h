/*
 * Identifies one document by series, number, date and name, each of which may be absent.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"

namespace mirt::report::records {

// One basis document ("Основание") of an event.
#define MIRT_DOCUMENT_INFO_DTO_FIELDS(F)            \
    F(std::optional<std::int64_t>, id)              \
    F(std::optional<std::string>, series)           \
    F(std::optional<std::string>, number)           \
    F(std::optional<mirt::values::LocalDate>, date) \
    F(std::optional<std::string>, name)

struct DocumentInfoDto {
    // The number is text, so leading zeros survive: "007" does not become 7.
    MIRT_DOCUMENT_INFO_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(DocumentInfoDto)
};

}  // namespace mirt::report::records
