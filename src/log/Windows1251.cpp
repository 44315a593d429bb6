/*
 * Converts UTF-8 to single bytes: the appending loop decodes one character at a time and has it
 * mapped by arithmetic or by a table search.
 */
#include "log/Windows1251.h"

#include "values/Utf16.h"

#include <cstdint>

namespace mirt::log {

namespace {

// Code points of the bytes 0x80..0xBF; 0 where the code page has no character.
constexpr char16_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char encode(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    // One contiguous run, so an offset is enough: 0x044F gives 0xC0 + 0x3F = 0xFF. 0x0401 and
    // 0x0451 lie outside it and are found in the table.
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
    // The index is the byte's distance from 0x80: 0x20AC, at index 8, becomes 0x88.
    for (int i = 0; i < 64; ++i)
        if (kUpperHalf[i] != 0 && kUpperHalf[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string utf8ToWindows1251(std::string_view in) {
    std::string out;
    // Enough for the whole result, since each output byte uses up at least one input byte.
    out.reserve(in.size());
    appendWindows1251(out, in);
    return out;
}

void appendWindows1251(std::string& out, std::string_view in) {
    for (std::size_t i = 0; i < in.size();) {
        const auto b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const auto [cp, len] = values::decodeUtf8(in.substr(i));
        out += len == 0 ? '?' : encode(cp);
        // A length of 0 marks a broken sequence; stepping one byte keeps the loop moving.
        i += len == 0 ? 1 : len;
    }
}

}  // namespace mirt::log
