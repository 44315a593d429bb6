#pragma once

#include "common/record/Record.h"
#include "common/time/DateTime.h"
#include "efs1/register/dto/person/szvStaj/SzvstajExperienceInfoDto.h"

namespace efs1::register_::dto::person::szvStaj {

// One service period ("СтажевыйПериод").
#define MIRT_SZVSTAJ_EXPERIENCE_PERIOD_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                                        \
    F(std::optional<common::time::LocalDate>, experienceTimePeriodDateAt)     \
    F(std::optional<common::time::LocalDate>, experienceTimePeriodDateTo)     \
    F(std::optional<std::vector<SzvstajExperienceInfoDto>>, experienceInfos) 

struct SzvstajExperiencePeriodDto {
    MIRT_SZVSTAJ_EXPERIENCE_PERIOD_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SzvstajExperiencePeriodDto)
};

}  // namespace efs1::register_::dto::person::szvStaj
