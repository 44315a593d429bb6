#pragma once

#include "report/records/Efs1Dto.h"

namespace mirt::report::records {

// A header with the reporting period of the contributions section. Equality,
// hash and text form are those of Efs1Dto: the two period fields take no part.
struct Efs1WithOssInfoDto : Efs1Dto {
    Efs1WithOssInfoDto() = default;
    explicit Efs1WithOssInfoDto(Efs1Dto header) : Efs1Dto(std::move(header)) {}

    std::optional<std::string> periodCode;
    std::optional<std::int32_t> periodYear;
};

}  // namespace mirt::report::records
