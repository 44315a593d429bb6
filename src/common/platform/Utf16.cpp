/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, replacing malformed input
 * instead of reporting it. utf8ToUtf16 relies on decodeUtf8, whose length both advances its loop
 * and, when zero, marks a broken sequence. utf16ToUtf8 does its own decoding of surrogates.
 */
#include "common/platform/Utf16.h"

namespace common::platform {

std::string utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // The bounds check comes before the look at the next unit, so a high surrogate at the end
        // counts as unpaired. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and ++i
        // consumes the low half.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

Utf8Character decodeUtf8(std::string_view in) {
    if (in.empty()) return {0, 0};
    const auto b = static_cast<unsigned char>(in[0]);
    // C0 and C1 could only begin overlong forms and F5 upwards only values beyond U+10FFFF, so
    // they get length 0, as continuation bytes do.
    const std::size_t len = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
    if (len == 0 || len > in.size()) return {0xFFFD, 0};
    char32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(in[k]);
        if ((c & 0xC0) != 0x80) return {0xFFFD, 0};
        cp = (cp << 6) | (c & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 passes the byte checks but decodes to 0, below the 0x800 that three bytes must
    // reach.
    if (cp < kShortest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 0};
    return {cp, len};
}

std::u16string utf8ToUtf16(std::string_view in) {
    std::u16string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        auto [cp, len] = decodeUtf8(in.substr(i));
        if (len == 0) {
            // Skipping a single byte lets decoding resume at the next possible lead: E2 82 41
            // gives U+FFFD twice, then "A".
            out += u'\uFFFD';
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

}  // namespace common::platform
