#pragma once

#include <string_view>

namespace mirt::values {

// True when the texts are equal with the ASCII letters compared without case; other bytes
// compare as they are.
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace mirt::values
