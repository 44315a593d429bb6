/*
 * Holds one basis with its department, profession and head counts, and owns its working-conditions
 * entries by value through outList.
 */
#pragma once

#include "values/Record.h"
#include "report/records/OutDto.h"

namespace mirt::report::records {

// One early-pension basis ("ОснованиеДНП").
#define MIRT_BASIS_DNP_DTO_FIELDS(F)                        \
    F(std::optional<std::int64_t>, id)                      \
    F(std::optional<std::string>, departmentName)           \
    F(std::optional<std::string>, professionName)           \
    F(std::optional<std::string>, workConditionDescription) \
    F(std::optional<std::int32_t>, actualEmployeeAmount)    \
    F(std::optional<std::int32_t>, workPlaceAmount)         \
    F(std::optional<std::string>, documentNames)            \
    F(std::optional<std::vector<OutDto>>, outList)

struct BasisDnpDto {
    // An absent outList and an empty one are different values, so check for presence before
    // looping. The two amounts are neighbours of one type, and swapping them compiles.
    MIRT_BASIS_DNP_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(BasisDnpDto)
};

}  // namespace mirt::report::records
