/*
 * Walks the text once, asking at each position whether a control character starts there, and
 * either copies one byte or writes an escape for the whole sequence. Matching is on raw bytes, so
 * malformed input raises no error.
 */
#include "values/ControlCharacters.h"

namespace mirt::values {

namespace {

// The length of the control character the text begins with (0 for none) and its code.
std::size_t controlAt(std::string_view s, std::size_t i, unsigned& code) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b == 0x7F) {
        code = b;
        return 1;
    }
    // U+0080 to U+009F are C2 followed by a byte equal to the code, so C2 85 gives 0x85. The size
    // test keeps a sequence cut off at the end from being read past it.
    if (b == 0xC2 && i + 1 < s.size()) {
        const auto c = static_cast<unsigned char>(s[i + 1]);
        if (c >= 0x80 && c <= 0x9F) {
            code = c;
            return 2;
        }
    }
    if (b == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80) {
        const auto c = static_cast<unsigned char>(s[i + 2]);
        if (c == 0xA8 || c == 0xA9) {
            // E2 80 A8 gives 0x2000 + 0x28, which is U+2028.
            code = 0x2000 + (c - 0x80);
            return 3;
        }
    }
    return 0;
}

}  // namespace

std::string escapeControlCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned code = 0;
        const std::size_t length = controlAt(utf8, i, code);
        if (length == 0) {
            out += utf8[i++];
            continue;
        }
        i += length;
        switch (code) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                static constexpr char kHex[] = "0123456789ABCDEF";
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
            }
        }
    }
    return out;
}

}  // namespace mirt::values
