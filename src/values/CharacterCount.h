#pragma once

#include <cstddef>
#include <string_view>

namespace mirt::values {

// Number of characters (code points) of a UTF-8 text: the bytes that are not continuation bytes.
std::size_t characterCount(std::string_view utf8);

}  // namespace mirt::values
