/*
 * Forms the top of a three-level tree: a record owns its periods through experiencePeriods, and
 * each period owns its preferential-service entries through experienceInfos. The levels nest by
 * value, so copying a record copies the whole tree.
 */
#pragma once

#include "values/Record.h"
#include "report/records/SzvstajExperiencePeriodDto.h"

namespace mirt::report::records {

// One service record ("СЗВ-СТАЖ") of a person; id is given by the store.
#define MIRT_SZV_STAJ_DTO_FIELDS(F)                                              \
    F(std::optional<std::int64_t>, id)                                           \
    F(std::optional<std::string>, reportPeriod)                                  \
    F(std::optional<std::int32_t>, informationType)                              \
    F(std::optional<std::string>, correctedPeriod)                               \
    F(std::optional<std::vector<SzvstajExperiencePeriodDto>>, experiencePeriods) \
    F(std::optional<std::int32_t>, position)                                     \
    F(std::optional<std::string>, typeFormNsi)                                   \
    F(std::optional<std::int64_t>, qvInsuranceId)                                \
    F(std::optional<std::string>, qvCompositeKey)                                \
    F(std::optional<bool>, valid)

// An unset experiencePeriods and an empty vector are different states, so check the optional
// before looping over it.
struct SzvStajDto {
    MIRT_SZV_STAJ_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SzvStajDto)
};

}  // namespace mirt::report::records
