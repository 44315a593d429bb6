#pragma once

#include "values/Record.h"

namespace mirt::report::records {

// Ids the store gives a newly created report and its early-pension block.
#define MIRT_EFS1_CREATE_RESPONSE_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)          \
    F(std::optional<std::int64_t>, dnpId)

struct Efs1CreateResponseDto {
    MIRT_EFS1_CREATE_RESPONSE_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(Efs1CreateResponseDto)
};

}  // namespace mirt::report::records
