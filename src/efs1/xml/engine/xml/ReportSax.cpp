/*
 * Re-encodes a zero-terminated UTF-16 name as UTF-8 in the caller's buffer and returns a view of
 * that buffer, valid until it is next changed.
 */
#include "efs1/xml/engine/xml/ReportSax.h"

namespace efs1::xml::engine::xml {

std::string_view localNameUtf8(const XMLCh* name, std::string& buffer) {
    buffer.clear();
    for (const XMLCh* p = name; *p; ++p) {
        char32_t c = *p;
        // At the last character p[1] is the terminating zero, which fails the range test.
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
            // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c < 0xE000) {
            // An unpaired surrogate becomes the replacement character.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            buffer += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+0417 gives the bytes 0xD0 0x97.
            buffer += static_cast<char>(0xC0 | (c >> 6));
            buffer += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            buffer += static_cast<char>(0xE0 | (c >> 12));
            buffer += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            buffer += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            buffer += static_cast<char>(0xF0 | (c >> 18));
            buffer += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            buffer += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            buffer += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return buffer;
}

}  // namespace efs1::xml::engine::xml
