/*
 * Gives records a text hash and a printable identity, both built on 32-bit values.
 */
#include "upp/process/engine/service/xml/dto/RecordText.h"

namespace upp::process::engine::service::xml::dto::text {

// Hashes UTF-16 units decoded from UTF-8, as h * 31 + unit with wrap-around: "ab" gives 97 * 31 +
// 98 = 3105.
std::int32_t hashText(std::string_view utf8) {
    std::uint32_t h = 0;
    auto unit = [&](std::uint32_t u) { h = h * 31u + u; };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp;
        std::size_t n;
        if (c < 0x80) cp = c, n = 1;
        else if ((c >> 5) == 0x6) cp = c & 0x1F, n = 2;
        else if ((c >> 4) == 0xE) cp = c & 0x0F, n = 3;
        else if ((c >> 3) == 0x1E) cp = c & 0x07, n = 4;
        else cp = 0xFFFD, n = 1;
        // A sequence cut off by the end of the text counts as one U+FFFD.
        for (std::size_t k = 1; k < n; ++k)
            cp = i + k < utf8.size() ? (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F) : 0xFFFD;
        i += n;
        // Code points above U+FFFF count as two surrogates: U+1F600 gives D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return static_cast<std::int32_t>(h);
}

void appendIdentity(std::string& out, std::string_view name, const void* p) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += name;
    out += '@';
    const auto h = static_cast<std::uint32_t>(identityHash(p));
    bool started = false;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const auto digit = (h >> shift) & 0xFu;
        // Leading zeros are skipped, but the last digit is always written, so a hash of 0 gives
        // "@0".
        if (digit != 0 || started || shift == 0) {
            out += kHex[digit];
            started = true;
        }
    }
}

}  // namespace upp::process::engine::service::xml::dto::text
