/*
 * Carries the totals of one report, named by efs1Id, with persons and sections counted in separate
 * fields.
 */
#pragma once

#include "values/Record.h"

namespace mirt::report::records {

// Person and section counts of one report, sent once after the last person.
#define MIRT_SAVE_PERSON_COUNT_REQUEST_DTO_FIELDS(F)     \
    F(std::optional<std::int64_t>, efs1Id)               \
    F(std::optional<std::int32_t>, personCount)          \
    F(std::optional<std::int32_t>, quantityPersonTd)     \
    F(std::optional<std::int32_t>, quantityPersonStaj)   \
    F(std::optional<std::int32_t>, quantityPersonSzpgos) \
    F(std::optional<std::int32_t>, numberTdSections)     \
    F(std::optional<std::int32_t>, numberStajSections)   \
    F(std::optional<std::int32_t>, numberSzpgosSections)

// Nothing here checks quantityPersonStaj against personCount or numberStajSections, so their
// agreement rests with the code that fills them.
struct SavePersonCountRequestDto {
    MIRT_SAVE_PERSON_COUNT_REQUEST_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SavePersonCountRequestDto)
};

}  // namespace mirt::report::records
