#pragma once

#include "common/record/Record.h"
#include "efs1/register/dto/dnp/OutDto.h"

namespace efs1::register_::dto::dnp {

// One early-pension basis ("ОснованиеДНП").
#define MIRT_BASIS_DNP_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)                       \
    F(std::optional<std::string>, departmentName)            \
    F(std::optional<std::string>, professionName)            \
    F(std::optional<std::string>, workConditionDescription)  \
    F(std::optional<std::int32_t>, actualEmployeeAmount)     \
    F(std::optional<std::int32_t>, workPlaceAmount)          \
    F(std::optional<std::string>, documentNames)             \
    F(std::optional<std::vector<OutDto>>, outList)          

struct BasisDnpDto {
    MIRT_BASIS_DNP_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(BasisDnpDto)
};

}  // namespace efs1::register_::dto::dnp
