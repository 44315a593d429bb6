#pragma once

#include "formats/DocumentFormat.h"

#include <cstdint>
#include <optional>

namespace mirt::reading {

// What reading answers: the id of the report read and its recognised format.
struct ParsingResponseDto {
    std::optional<std::int64_t> documentId;
    std::optional<formats::DocumentFormat> documentFormat;

    bool operator==(const ParsingResponseDto&) const = default;
};

}  // namespace mirt::reading
