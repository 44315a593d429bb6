/*
 * Converts between the parser's UTF-16 text and UTF-8. A null pointer reads as empty text in both
 * toUtf8 forms. fromUtf8 does not throw on a sequence that fails its checks: it writes U+FFFD,
 * moves on one byte and tries again from there.
 */
#include "xml/parse/XercesText.h"

#include "common/platform/Utf16.h"

#include <type_traits>

namespace xml::parse {

static_assert(std::is_same_v<XMLCh, char16_t>, "the parser's characters are UTF-16 code units");

std::string toUtf8(const XMLCh* text) {
    if (text == nullptr) return {};
    return toUtf8(text, std::char_traits<char16_t>::length(text));
}

std::string toUtf8(const XMLCh* text, std::size_t length) {
    if (text == nullptr) return {};
    return common::platform::utf16ToUtf8(std::u16string_view(text, length));
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: no byte yields more than one unit, and four bytes yield two.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else {
            std::size_t need = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
            if (need != 0 && i + need <= text.size()) {
                char32_t v = need == 2 ? (b0 & 0x1F) : need == 3 ? (b0 & 0x0F) : (b0 & 0x07);
                bool ok = true;
                for (std::size_t k = 1; k < need; ++k) {
                    const auto b = static_cast<unsigned char>(text[i + k]);
                    if ((b & 0xC0) != 0x80) { ok = false; break; }
                    v = (v << 6) | (b & 0x3F);
                }
                // Overlong two-byte forms are already excluded by the lead byte starting at C2; E0
                // 80 80 would give 0 and is caught here.
                const bool overlong = (need == 3 && v < 0x800) || (need == 4 && v < 0x10000);
                if (ok && !overlong && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                    cp = v;
                    len = need;
                }
            }
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction, giving the pair D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

}  // namespace xml::parse
