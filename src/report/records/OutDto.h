#pragma once

#include "values/Record.h"

namespace mirt::report::records {

// One working-conditions entry ("ОУТ") of an early-pension basis.
#define MIRT_OUT_DTO_FIELDS(F)                 \
    F(std::optional<std::int64_t>, id)         \
    F(std::optional<std::string>, outCode)     \
    F(std::optional<std::string>, outPosition) \
    F(std::optional<std::string>, codeVlBase)

struct OutDto {
    MIRT_OUT_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(OutDto)
};

}  // namespace mirt::report::records
