#pragma once

#include "values/Record.h"
#include "values/Decimal.h"
#include "report/records/BasisDnpDto.h"

namespace mirt::report::records {

// The early-pension block ("ДНП"); basisDnpList stays absent until the
// validation source hands over the stored bases.
#define MIRT_DNP_DTO_FIELDS(F)                               \
    F(std::optional<std::int64_t>, id)                       \
    F(std::optional<std::string>, reportPeriod)              \
    F(std::optional<std::int32_t>, reportType)               \
    F(std::optional<std::string>, corrPeriod)                \
    F(std::optional<mirt::values::Decimal>, totalNumberJobs) \
    F(std::optional<std::int32_t>, actuallyNumberJobs)       \
    F(std::optional<std::vector<BasisDnpDto>>, basisDnpList) \
    F(std::optional<std::string>, typeFormNsi)

struct DnpDto {
    MIRT_DNP_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(DnpDto)
};

}  // namespace mirt::report::records
