#pragma once

#include <string>
#include <string_view>

namespace mirt::log {

// UTF-8 text as Windows-1251 bytes; a character outside the code page (or a broken UTF-8
// sequence) becomes "?".
std::string utf8ToWindows1251(std::string_view utf8);
// The same, appended to `out`: no memory is taken where `out` has room for as many bytes as `utf8`.
void appendWindows1251(std::string& out, std::string_view utf8);

}  // namespace mirt::log
