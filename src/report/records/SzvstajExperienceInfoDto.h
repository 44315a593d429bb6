/*
 * Flattens one preferential-service entry into a single record, with name prefixes such as tu,
 * out, vlForDnp and sout in place of nested structs. When the fields of a flattened part are all
 * unset they cannot show whether the part was there, which is why existBlockSout is kept as well.
 * SzvstajExperiencePeriodDto holds these entries in experienceInfos.
 */
#pragma once

#include "values/Record.h"
#include "values/Decimal.h"

namespace mirt::report::records {

// One preferential-service entry ("ЛьготныйСтаж") of a service period.
#define MIRT_SZVSTAJ_EXPERIENCE_INFO_DTO_FIELDS(F)                         \
    F(std::optional<std::int64_t>, id)                                     \
    F(std::optional<std::string>, tuBasis)                                 \
    F(std::optional<mirt::values::Decimal>, tuCoefficient)                 \
    F(std::optional<mirt::values::Decimal>, tuBidShare)                    \
    F(std::optional<std::string>, outCode)                                 \
    F(std::optional<std::string>, outPosition)                             \
    F(std::optional<std::string>, isGroundCode)                            \
    F(std::optional<std::int32_t>, isPeriodInHoursHour)                    \
    F(std::optional<std::int32_t>, isPeriodInHoursMinute)                  \
    F(std::optional<std::int32_t>, isPeriodCalendarUnder12AllMonths)       \
    F(std::optional<std::int32_t>, isPeriodCalendarUnder12AllDays)         \
    F(std::optional<std::string>, additionallsCode)                        \
    F(std::optional<std::string>, vlForDnpCode)                            \
    F(std::optional<mirt::values::Decimal>, vlForDnpBidShare)              \
    F(std::optional<std::int32_t>, vlForDnpPeriodInHoursHour)              \
    F(std::optional<std::int32_t>, vlForDnpPeriodInHoursMinute)            \
    F(std::optional<std::int32_t>, vlForDnpPeriodCalendarUnder12AllMonths) \
    F(std::optional<std::int32_t>, vlForDnpPeriodCalendarUnder12AllDays)   \
    F(std::optional<std::string>, soutWorkplaceNumber)                     \
    F(std::optional<std::string>, soutCode)                                \
    F(std::optional<bool>, existBlockVL)

// existBlockVL comes from the list and can be unset, true or false, while existBlockSout is a
// plain bool that starts as false.
struct SzvstajExperienceInfoDto {
    // Hours and minutes are separate integers, as are months and days: 1 hour 30 minutes is held
    // as 1 and 30, and nothing here turns 90 minutes into that.
    MIRT_SZVSTAJ_EXPERIENCE_INFO_DTO_FIELDS(MIRT_RECORD_MEMBER)
    // "СОУТ" is present, also when it holds neither "Номер" nor "Код"; not part of the
    // record's hash and text form.
    bool existBlockSout = false;
    MIRT_RECORD_METHODS(SzvstajExperienceInfoDto)
};

}  // namespace mirt::report::records
