/*
 * Appends one to four bytes, chosen by the size of the value, after whatever the string already
 * holds.
 */
#pragma once

// UTF-8 bytes of one code point.

#include <string>

namespace xsdbind {

// Expects a code point up to 0x10ffff that is no surrogate, as the branches go by size alone. For
// example, 0x416 takes two bytes: 0xc0 | 0x10 = 0xd0, then 0x80 | 0x16 = 0x96.
inline void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
}

}  // namespace xsdbind
