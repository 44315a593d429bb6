/*
 * Bounds a stretch of service by two dates and owns its preferential-service entries; SzvStajDto
 * lists these periods.
 */
#pragma once

#include "values/Record.h"
#include "values/DateTime.h"
#include "report/records/SzvstajExperienceInfoDto.h"

namespace mirt::report::records {

// One service period ("СтажевыйПериод").
#define MIRT_SZVSTAJ_EXPERIENCE_PERIOD_DTO_FIELDS(F)                      \
    F(std::optional<std::int64_t>, id)                                    \
    F(std::optional<mirt::values::LocalDate>, experienceTimePeriodDateAt) \
    F(std::optional<mirt::values::LocalDate>, experienceTimePeriodDateTo) \
    F(std::optional<std::vector<SzvstajExperienceInfoDto>>, experienceInfos)

// Either date can be unset, and nothing here checks that experienceTimePeriodDateAt comes no later
// than experienceTimePeriodDateTo.
struct SzvstajExperiencePeriodDto {
    MIRT_SZVSTAJ_EXPERIENCE_PERIOD_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SzvstajExperiencePeriodDto)
};

}  // namespace mirt::report::records
