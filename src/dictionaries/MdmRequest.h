#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dictionaries/Query.h"

namespace mirt::dictionaries {

// Describes a failed lookup in error texts.
struct MdmRequestGetBuilder {
    std::optional<std::string> key{};
    std::optional<std::string> value{};
    std::optional<std::vector<Query>> query{};
    std::optional<std::string> targetFieldName{};

    // "MdmRequestGetBuilder{key='...', value='...', targetFieldName='...'}"
    std::string toString() const;
};

}  // namespace mirt::dictionaries
