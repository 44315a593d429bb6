/*
 * Holds one pay record and owns its entries by value through uzIZpList, each of which owns its
 * conditions, special hours and payouts. The corrected month and year sit apart from the reporting
 * ones, so a record can name both periods.
 */
#pragma once

#include "values/Record.h"
#include "report/records/UzIZpDto.h"

namespace mirt::report::records {

// One public-service pay record ("СЗПГос") of a reporting month; id is given by the store.
#define MIRT_SZP_GOS_DTO_FIELDS(F)                        \
    F(std::optional<std::int64_t>, id)                    \
    F(std::optional<std::int32_t>, reportPeriodMonth)     \
    F(std::optional<std::string>, reportPeriodYear)       \
    F(std::optional<std::int32_t>, informationType)       \
    F(std::optional<std::int32_t>, reportCorrPeriodMonth) \
    F(std::optional<std::string>, reportCorrPeriodYear)   \
    F(std::optional<std::string>, organizationKto)        \
    F(std::optional<std::string>, organizationTospId)     \
    F(std::optional<std::string>, organizationOid)        \
    F(std::optional<std::vector<UzIZpDto>>, uzIZpList)    \
    F(std::optional<std::int32_t>, position)              \
    F(std::optional<std::string>, typeFormNsi)            \
    F(std::optional<std::int64_t>, qvInsuranceId)         \
    F(std::optional<std::string>, qvCompositeKey)         \
    F(std::optional<bool>, valid)

// Months are numbers but years are strings, in both pairs. Read valid through its value: an
// optional that holds false still tests as true.
struct SzpGosDto {
    MIRT_SZP_GOS_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SzpGosDto)
};

}  // namespace mirt::report::records
