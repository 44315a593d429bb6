#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"
#include "efs1/register/dto/oss/GrSumVedDto.h"

namespace efs1::register_::dto::oss {

// One main activity ("ОсновнойВЭД") of the contributions section.
#define MIRT_BASE_VED_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                         \
    F(std::optional<common::math::Decimal>, discountTariff)    \
    F(std::optional<common::math::Decimal>, premiumTariff)     \
    F(std::optional<std::string>, vedName)                     \
    F(std::optional<std::string>, okvedCode)                   \
    F(std::optional<std::string>, okvedDepartment)             \
    F(std::optional<common::math::Decimal>, insuranceTariff)   \
    F(std::optional<common::math::Decimal>, totalTariff)       \
    F(std::optional<GrSumVedDto>, baseCalculatingInformation) 

struct BaseVedDto {
    MIRT_BASE_VED_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(BaseVedDto)
};

}  // namespace efs1::register_::dto::oss
