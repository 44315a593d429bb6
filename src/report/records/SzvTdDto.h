/*
 * Groups the employment events of one person in workActivityList, together with submission dates
 * and status flags.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"
#include "report/records/WorkActivityDto.h"

namespace mirt::report::records {

// The employment block ("СЗВ-ТД") of one person.
#define MIRT_SZV_TD_DTO_FIELDS(F)                                      \
    F(std::optional<std::int64_t>, id)                                 \
    F(std::optional<mirt::values::LocalDate>, submissionDate)          \
    F(std::optional<bool>, statusTd)                                   \
    F(std::optional<mirt::values::LocalDate>, submissionProvisionDate) \
    F(std::optional<bool>, statusProvision)                            \
    F(std::optional<std::vector<WorkActivityDto>>, workActivityList)   \
    F(std::optional<bool>, submissionExist)                            \
    F(std::optional<bool>, submissionValid)

// The flags tell false from not given: when submissionValid holds false, testing the optional
// itself still yields true, and only its value yields false.
struct SzvTdDto {
    MIRT_SZV_TD_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SzvTdDto)
};

}  // namespace mirt::report::records
