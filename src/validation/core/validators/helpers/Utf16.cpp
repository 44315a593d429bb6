/*
 * Converts texts between UTF-8 and UTF-16 and finds the value of decimal digits through their
 * Unicode category. The two conversions mirror each other: code points from U+10000 up become a
 * surrogate pair in one direction and are joined again in the other.
 */
#include "validation/core/validators/helpers/Utf16.h"

namespace validation::core::validators::utf16 {

int digitValue(char16_t c) {
    if (category(c) != Category::Nd) return -1;
    // Decimal digits come in runs of ten starting at a digit zero.
    char16_t zero = c;
    while (zero > 0 && category(static_cast<char16_t>(zero - 1)) == Category::Nd && (c - zero) < 9) --zero;
    // For '7' (0x37) the walk stops at 0x30, because 0x2F is not a digit, and the result is 7.
    return static_cast<int>((c - zero) % 10);
}

std::u16string fromUtf8(std::string_view s) {
    std::u16string out;
    // A sequence yields no more UTF-16 units than it has bytes, so this size is always enough.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t cp;
        std::size_t len;
        if (b < 0x80) { cp = b; len = 1; }
        else if ((b >> 5) == 0x6) { cp = b & 0x1F; len = 2; }
        else if ((b >> 4) == 0xE) { cp = b & 0x0F; len = 3; }
        else if ((b >> 3) == 0x1E) { cp = b & 0x07; len = 4; }
        else { out.push_back(0xFFFD); ++i; continue; }
        // A sequence cut off by the end of the text gives one U+FFFD and ends the loop, which
        // keeps s[i + k] below in range.
        if (i + len > s.size()) { out.push_back(0xFFFD); break; }
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 0x2) { ok = false; break; }
            cp = (cp << 6) | (n & 0x3F);
        }
        // Steps over the lead byte alone so that the next byte is read afresh: C3 41 gives U+FFFD
        // and then 'A'.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        i += len;
        // U+1F600 leaves 0xF600, which splits into D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // Joins a pair, so D83D DE00 gives U+1F600; the extra ++i skips the low half.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) out += static_cast<char>(cp);
        else if (cp < 0x800) {
            // U+0416 becomes the bytes D0 96.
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

}  // namespace validation::core::validators::utf16
