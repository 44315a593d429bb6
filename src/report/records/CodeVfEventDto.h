#pragma once

#include "values/Record.h"

namespace mirt::report::records {

// One code of the function performed ("КодВФ") of an event.
#define MIRT_CODE_VF_EVENT_DTO_FIELDS(F) \
    F(std::optional<std::int64_t>, id)   \
    F(std::optional<std::string>, codeVf)

struct CodeVfEventDto {
    MIRT_CODE_VF_EVENT_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(CodeVfEventDto)
};

}  // namespace mirt::report::records
