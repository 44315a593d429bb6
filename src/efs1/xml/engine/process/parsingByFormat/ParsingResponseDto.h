#pragma once

#include "efs1/xml/engine/xml/DocumentFormat.h"

#include <cstdint>
#include <optional>

namespace efs1::xml::engine::process::parsingByFormat {

// What reading answers: the id of the report read and its recognised format.
struct ParsingResponseDto {
    std::optional<std::int64_t> documentId;
    std::optional<xml::DocumentFormat> documentFormat;

    bool operator==(const ParsingResponseDto&) const = default;
};

}  // namespace efs1::xml::engine::process::parsingByFormat
