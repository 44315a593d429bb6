#pragma once

#include <string>
#include <string_view>

namespace mirt::values {

// The text with its control characters written as escapes, so that it stays on one line wherever
// it is shown: "\n", "\r" and "\t" for those three, "\u" and four hexadecimal digits for the other
// control characters (U+0000 to U+001F, U+007F to U+009F) and for the line and paragraph
// separators U+2028 and U+2029. Everything else, bytes that are no UTF-8 included, stays as it is.
std::string escapeControlCharacters(std::string_view utf8);

}  // namespace mirt::values
