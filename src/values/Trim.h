#pragma once

#include <string_view>

namespace mirt::values {

// Characters of code at most 32 (space and the control codes) removed from both ends.
std::string_view trimControl(std::string_view text);

}  // namespace mirt::values
