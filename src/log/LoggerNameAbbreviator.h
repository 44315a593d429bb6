#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirt::log {

// Shortens a dotted logger name towards targetLength: unchanged when shorter; otherwise the
// segments before the last are cut to their first letter from the left until the removed
// characters cover the excess (the first segment is always cut, the last never).
std::string abbreviateLoggerName(std::string_view name, std::size_t targetLength);
// The same, appended to `out`: no memory is taken where `out` has room for it.
void appendAbbreviatedLoggerName(std::string& out, std::string_view name, std::size_t targetLength);

}  // namespace mirt::log
