#pragma once

#include <cstdint>
#include <string>

namespace mirt::rules::framework {
namespace SnilsValidatorSupport {

// True when the check number of the SNILS text is right (or the number is below 001-001-999);
// false for a text with characters beyond ASCII (digits of other scripts).
// std::invalid_argument for a text that does not read as digits where digits are needed.
bool checkSnilsCRC(const std::string& snils);
// Check number of the first `count` digits (count at most 9), starting from `sum`.
std::int32_t getSnilsCRC(const std::string& snils, std::int32_t sum, std::int32_t count);

}  // namespace SnilsValidatorSupport
}  // namespace mirt::rules::framework
