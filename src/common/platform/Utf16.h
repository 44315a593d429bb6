#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common::platform {

// UTF-16 code units as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);

// UTF-8 as UTF-16 code units; a broken sequence becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);

// The character the UTF-8 sequence at the start of the text encodes, and the sequence's length in
// bytes; length 0 when the text is empty or its first bytes are no UTF-8 (a stray continuation
// byte, a cut or overlong sequence, a surrogate, a value beyond U+10FFFF).
struct Utf8Character {
    char32_t codePoint;
    std::size_t length;
};
Utf8Character decodeUtf8(std::string_view utf8);

}  // namespace common::platform
