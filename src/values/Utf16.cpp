#include "values/Utf16.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// x86-64 converts valid UTF-8 with SSSE3 where the processor has it (checked at run time);
// elsewhere scalar.
#if defined(__x86_64__) && defined(__GNUC__)
#define MIRT_UTF16_SSSE3 1
#include <immintrin.h>
#else
#define MIRT_UTF16_SSSE3 0
#endif

namespace mirt::values {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The character of the sequence at `in`, which is known to be valid UTF-8.
inline Utf8Character decodeValid(const unsigned char* in) {
    const unsigned lead = in[0];
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xE0) return {((lead & 0x1Fu) << 6) | (in[1] & 0x3Fu), 2};
    if (lead < 0xF0) return {((lead & 0x0Fu) << 12) | ((in[1] & 0x3Fu) << 6) | (in[2] & 0x3Fu), 3};
    return {((lead & 0x07u) << 18) | ((in[1] & 0x3Fu) << 12) | ((in[2] & 0x3Fu) << 6) | (in[3] & 0x3Fu), 4};
}

inline bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point at `i` of the units (a pair or one unit; an unpaired surrogate U+FFFD unless it
// is kept), `i` moved past it.
template <LoneSurrogate kLone>
inline char32_t codePointAt(std::u16string_view units, std::size_t& i) {
    const char32_t unit = units[i++];
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    if (isHighSurrogate(unit) && i < units.size() && isLowSurrogate(units[i]))
        return 0x10000 + ((unit - 0xD800) << 10) + (units[i++] - 0xDC00);
    return kLone == LoneSurrogate::Keep ? unit : kReplacement;
}

template <LoneSurrogate kLone>
char* toUtf8(std::u16string_view units, char* out) {
    const char16_t* const end = units.data() + units.size();
    for (const char16_t* in = units.data(); in < end; ++in) {
        const char16_t unit = *in;
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<char>(0xC0 | (unit >> 6));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0xD800 || unit > 0xDFFF) {
            *out++ = static_cast<char>(0xE0 | (unit >> 12));
            *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (isHighSurrogate(unit) && end - in > 1 && isLowSurrogate(in[1])) {
            out += encodeUtf8(0x10000 + ((unit - 0xD800) << 10) + (in[1] - 0xDC00), out);
            ++in;
        } else {
            out += encodeUtf8(kLone == LoneSurrogate::Keep ? unit : kReplacement, out);
        }
    }
    return out;
}

template <LoneSurrogate kLone>
std::string toUtf8(std::u16string_view units) {
    // most texts are short: written once into a buffer of their largest size, then copied whole
    constexpr std::size_t kShort = 256;
    if (units.size() <= kShort) {
        char buffer[kShort * 3];
        return std::string(buffer, static_cast<std::size_t>(toUtf8<kLone>(units, buffer) - buffer));
    }
    // a long one is measured first, then written in place
    std::size_t length = 0;
    for (std::size_t i = 0; i < units.size();) {
        const char32_t cp = codePointAt<kLone>(units, i);
        length += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    }
    std::string out(length, '\0');
    toUtf8<kLone>(units, out.data());
    return out;
}

}  // namespace

Utf8Character decodeUtf8(std::string_view in) {
    if (in.empty()) return {0, 0};
    const auto b = static_cast<unsigned char>(in[0]);
    const std::size_t len = b < 0x80                ? 1
                            : b >= 0xC2 && b < 0xE0 ? 2
                            : b >= 0xE0 && b < 0xF0 ? 3
                            : b >= 0xF0 && b < 0xF5 ? 4
                                                    : 0;
    if (len == 0 || len > in.size()) return {kReplacement, 0};
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(in[k]) & 0xC0) != 0x80) return {kReplacement, 0};
    const Utf8Character c = decodeValid(reinterpret_cast<const unsigned char*>(in.data()));
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c.codePoint < kShortest[len] || c.codePoint > 0x10FFFF || (c.codePoint >= 0xD800 && c.codePoint <= 0xDFFF))
        return {kReplacement, 0};
    return c;
}

std::size_t encodeUtf8(char32_t cp, char* o) {
    if (cp < 0x80) {
        o[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        o[0] = static_cast<char>(0xC0 | (cp >> 6));
        o[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        o[0] = static_cast<char>(0xE0 | (cp >> 12));
        o[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        o[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    o[0] = static_cast<char>(0xF0 | (cp >> 18));
    o[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    o[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    o[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

char* utf16ToUtf8(std::u16string_view units, char* out, LoneSurrogate lone) {
    return lone == LoneSurrogate::Keep ? toUtf8<LoneSurrogate::Keep>(units, out)
                                       : toUtf8<LoneSurrogate::Replace>(units, out);
}

std::string utf16ToUtf8(std::u16string_view units, LoneSurrogate lone) {
    return lone == LoneSurrogate::Keep ? toUtf8<LoneSurrogate::Keep>(units) : toUtf8<LoneSurrogate::Replace>(units);
}

std::u16string utf8ToUtf16(std::string_view in) {
    std::u16string out(in.size(), u'\0');  // no more units than bytes
    char16_t* o = out.data();
    for (std::size_t i = 0; i < in.size();) {
        const auto lead = static_cast<unsigned char>(in[i]);
        if (lead < 0x80) {
            *o++ = lead;
            ++i;
            continue;
        }
        auto [cp, len] = decodeUtf8(in.substr(i));
        if (len == 0) {
            *o++ = static_cast<char16_t>(kReplacement);
            ++i;
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(cp);
        }
        i += len;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

std::string validUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    std::size_t valid = 0;  // where the valid run being read began
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t length = static_cast<unsigned char>(in[i]) < 0x80 ? 1 : decodeUtf8(in.substr(i)).length;
        if (length != 0) {
            i += length;
            continue;
        }
        out.append(in, valid, i - valid).append("\xEF\xBF\xBD");
        valid = ++i;
    }
    return out.append(in, valid);
}

std::size_t cutBeforeCharacter(std::string_view utf8, std::size_t atMost) {
    const std::size_t cut = std::min(atMost, utf8.size());
    const auto continuation = [&](std::size_t at) { return (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80; };
    // a sequence is at most 4 bytes: its lead at most 3 before the cut
    std::size_t lead = cut;
    while (lead > 0 && cut - lead < 3 && continuation(lead - 1)) --lead;
    if (lead == 0) return cut;
    const auto c = static_cast<unsigned char>(utf8[--lead]);
    const std::size_t end = lead + (c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1);
    if (end <= cut) return cut;
    for (std::size_t at = cut; at < std::min(end, utf8.size()); ++at)
        if (!continuation(at)) return cut;
    return lead;
}

std::size_t cutBeforeCharacter(std::u16string_view units, std::size_t atMost) {
    const std::size_t cut = std::min(atMost, units.size());
    if (cut == 0 || !isHighSurrogate(units[cut - 1])) return cut;
    return cut == units.size() || isLowSurrogate(units[cut]) ? cut - 1 : cut;
}

namespace {

void putUnit(std::byte*& out, std::uint32_t unit) {
    if constexpr (std::endian::native == std::endian::little) {
        const auto value = static_cast<std::uint16_t>(unit);
        std::memcpy(out, &value, 2);
    } else {
        out[0] = static_cast<std::byte>(unit & 0xFF);
        out[1] = static_cast<std::byte>(unit >> 8);
    }
    out += 2;
}

// Where a conversion has got to in its input and output.
struct Position {
    const unsigned char* in;
    std::byte* out;
};

// Converts characters from `at` while they fit before `outEnd`, up to the first character that
// starts at or past `stop` (the character before the stop may end past it).
Position convertScalar(Position at, const unsigned char* stop, std::byte* outEnd) {
    auto [in, out] = at;
    while (in < stop && outEnd - out >= 2) {
        const Utf8Character c = decodeValid(in);
        if (c.codePoint < 0x10000) {
            putUnit(out, c.codePoint);
        } else {
            if (outEnd - out < 4) break;
            const std::uint32_t code = c.codePoint - 0x10000u;
            putUnit(out, 0xD800u | (code >> 10));
            putUnit(out, 0xDC00u | (code & 0x3FFu));
        }
        in += c.length;
    }
    return {in, out};
}

#if MIRT_UTF16_SSSE3

// For the continuation bytes among eight (bit i: byte i), the shuffle that packs the 16-bit
// lanes of the other bytes (the characters' starts) together, and the bytes they fill.
struct PackLanes {
    alignas(16) std::uint8_t shuffle[256][16];
    std::uint8_t bytes[256];
};

constexpr PackLanes makePackLanes() {
    PackLanes t{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned n = 0;
        for (unsigned lane = 0; lane < 8; ++lane)
            if (!(mask >> lane & 1)) {
                t.shuffle[mask][2 * n] = static_cast<std::uint8_t>(2 * lane);
                t.shuffle[mask][2 * n + 1] = static_cast<std::uint8_t>(2 * lane + 1);
                ++n;
            }
        for (unsigned i = 2 * n; i < 16; ++i) t.shuffle[mask][i] = 0x80;  // zero
        t.bytes[mask] = static_cast<std::uint8_t>(2 * n);
    }
    return t;
}

constexpr PackLanes kPackLanes = makePackLanes();

// Sixteen bytes a step, of ASCII and two-byte sequences: each byte gets the unit it would have
// if a character started there (an ASCII byte itself; a lead byte its five bits and the next
// byte's six), and the units of the characters' real starts are packed together, eight bytes at
// a time. (A separate road for all-ASCII blocks measured no faster on a report's text.) A block
// with a wider sequence goes the scalar way, and so do the last bytes and the last room: the
// result is the scalar conversion's to the byte.
__attribute__((target("ssse3"))) Position convertSsse3(Position at, const unsigned char* inEnd, std::byte* outEnd) {
    auto [in, out] = at;
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstLead = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i firstWideLead = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i lowSix = _mm_set1_epi8(0x3F);
    const __m128i topTwo = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i lowThree = _mm_set1_epi8(0x07);
    // a step reads 17 bytes (each byte with the next) and writes at most 32
    if (inEnd - in < 17 || outEnd - out < 32) return convertScalar({in, out}, inEnd, outEnd);
    const unsigned char* const lastIn = inEnd - 17;
    std::byte* const lastOut = outEnd - 32;
    while (in <= lastIn && out <= lastOut) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes, firstWideLead), bytes)) != 0) {
            const Position past = convertScalar({in, out}, in + 16, outEnd);
            in = past.in;
            out = past.out;
            continue;
        }
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 1));
        const __m128i nonAscii = _mm_cmpgt_epi8(zero, bytes);
        // a two-byte character's unit, 110abcde 10fghijk -> 00000abc defghijk, a byte at a time
        // (16-bit shifts: the bits that cross into the neighbour byte are masked off)
        const __m128i leadLow =
            _mm_or_si128(_mm_and_si128(_mm_slli_epi16(bytes, 6), topTwo), _mm_and_si128(next, lowSix));
        const __m128i leadHigh = _mm_and_si128(_mm_srli_epi16(bytes, 2), lowThree);
        const __m128i low = _mm_or_si128(_mm_andnot_si128(nonAscii, bytes), _mm_and_si128(nonAscii, leadLow));
        const __m128i high = _mm_and_si128(nonAscii, leadHigh);
        // continuation bytes 0x80..0xBF are the signed bytes below 0xC0
        const unsigned continuation = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, firstLead)));
        const __m128i units[2] = {_mm_unpacklo_epi8(low, high), _mm_unpackhi_epi8(low, high)};
        for (int half = 0; half < 2; ++half) {
            const unsigned mask = (continuation >> 8 * half) & 0xFF;
            const auto* shuffle = reinterpret_cast<const __m128i*>(kPackLanes.shuffle[mask]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(units[half], _mm_load_si128(shuffle)));
            out += kPackLanes.bytes[mask];
        }
        in += in[15] >= 0xC0 ? 17 : 16;  // a lead at the end takes the next byte along
    }
    return convertScalar({in, out}, inEnd, outEnd);
}

#endif

}  // namespace

namespace detail {

namespace {

template <auto convert>
std::size_t convertWith(std::string_view utf8, std::byte* out, std::size_t outBytes, std::size_t& consumed) {
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const Position end = convert({in, out}, in + utf8.size(), out + (outBytes & ~std::size_t{1}));
    consumed = static_cast<std::size_t>(end.in - in);
    return static_cast<std::size_t>(end.out - out);
}

}  // namespace

std::size_t validUtf8ToUtf16leScalar(std::string_view utf8, std::byte* out, std::size_t outBytes,
                                     std::size_t& consumed) {
    return convertWith<convertScalar>(utf8, out, outBytes, consumed);
}

bool hasVectorUtf8ToUtf16le() {
#if MIRT_UTF16_SSSE3
    static const bool supported = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
    return supported;
#else
    return false;
#endif
}

std::size_t validUtf8ToUtf16leVector(std::string_view utf8, std::byte* out, std::size_t outBytes,
                                     std::size_t& consumed) {
#if MIRT_UTF16_SSSE3
    return convertWith<convertSsse3>(utf8, out, outBytes, consumed);
#else
    return validUtf8ToUtf16leScalar(utf8, out, outBytes, consumed);
#endif
}

}  // namespace detail

std::size_t validUtf8ToUtf16le(std::string_view utf8, std::byte* out, std::size_t outBytes, std::size_t& consumed) {
    return detail::hasVectorUtf8ToUtf16le() ? detail::validUtf8ToUtf16leVector(utf8, out, outBytes, consumed)
                                            : detail::validUtf8ToUtf16leScalar(utf8, out, outBytes, consumed);
}

}  // namespace mirt::values
