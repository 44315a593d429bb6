#pragma once

#include "common/record/Record.h"
#include "common/math/Decimal.h"
#include "efs1/register/dto/oss/GrSumVedDto.h"

namespace efs1::register_::dto::oss {

// One separate classification unit ("СКЕ").
#define MIRT_SKE_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                         \
    F(std::optional<std::string>, vedName)                     \
    F(std::optional<std::string>, okvedCode)                   \
    F(std::optional<std::string>, department)                  \
    F(std::optional<common::math::Decimal>, skeTariff)         \
    F(std::optional<GrSumVedDto>, baseCalculatingInformation) 

struct SkeDto {
    MIRT_SKE_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(SkeDto)
};

}  // namespace efs1::register_::dto::oss
