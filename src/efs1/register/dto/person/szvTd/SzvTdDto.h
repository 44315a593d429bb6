#pragma once

#include "common/record/Record.h"
#include "common/time/DateTime.h"
#include "efs1/register/dto/person/szvTd/WorkActivityDto.h"

namespace efs1::register_::dto::person::szvTd {

// The employment block ("СЗВ-ТД") of one person.
#define MIRT_SZV_TD_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                  \
    F(std::optional<common::time::LocalDate>, submissionDate)           \
    F(std::optional<bool>, statusTd)                                    \
    F(std::optional<common::time::LocalDate>, submissionProvisionDate)  \
    F(std::optional<bool>, statusProvision)                             \
    F(std::optional<std::vector<WorkActivityDto>>, workActivityList)    \
    F(std::optional<bool>, submissionExist)                             \
    F(std::optional<bool>, submissionValid)                            

struct SzvTdDto {
    MIRT_SZV_TD_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SzvTdDto)
};

}  // namespace efs1::register_::dto::person::szvTd
