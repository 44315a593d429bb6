#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirt::protocol {

// Registration numbers of the fund: "###-###-######".
namespace regnum {

// Whole-text match of \d{3}-\d{3}-\d{6}.
bool isHyphenated(std::string_view text);
// Whole-text match of \d{10}.
bool isTenDigits(std::string_view text);
// The mask "###-###-######" filled with the first twelve characters, spaces for missing
// places; nothing when a consumed place holds a non-digit.
std::optional<std::string> applyMask(std::string_view text);

}  // namespace regnum

}  // namespace mirt::protocol
