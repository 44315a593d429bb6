#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace mirt::xml {

// The parser's text and ours, through the one converter (values/Utf16.h).

// UTF-16 text of the parser to UTF-8; null gives the empty text. Lone surrogates become U+FFFD.
std::string toUtf8(const XMLCh* text);
std::string toUtf8(const XMLCh* text, std::size_t length);

// UTF-8 to the parser's UTF-16, zero-terminated by the string; malformed bytes become U+FFFD.
std::u16string fromUtf8(std::string_view text);

}  // namespace mirt::xml
