#include "xml/parse/ReportInput.h"

#include <simdjson.h>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

// x86-64 converts with SSSE3 where the processor has it (checked at run time); elsewhere scalar.
#if defined(__x86_64__) && defined(__GNUC__)
#define MIRT_UTF16_SSSE3 1
#include <immintrin.h>
#else
#define MIRT_UTF16_SSSE3 0
#endif

namespace xml::parse {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The encoding the XML declaration at the start of `text` names: empty when it names none;
// nothing when it is not plainly formed (the parser then reads the bytes and judges the
// declaration itself).
std::optional<std::string_view> declaredEncoding(std::string_view text) {
    std::optional<std::string_view> encoding;
    std::size_t i = 5;  // past "<?xml"
    for (;;) {
        const std::size_t before = i;
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (text.substr(i, 2) == "?>") return encoding.value_or(std::string_view());
        if (i == before) return std::nullopt;  // pseudo-attributes are parted by white space
        const std::size_t nameStart = i;
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') ++i;
        const std::string_view name = text.substr(nameStart, i - nameStart);
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (name.empty() || i >= text.size() || text[i] != '=') return std::nullopt;
        ++i;
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
        const char quote = text[i++];
        const std::size_t end = text.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        if (name == "encoding") {
            if (encoding) return std::nullopt;
            encoding = text.substr(i, end - i);
        }
        i = end + 1;
    }
}

// A document past its UTF-8 byte order mark.
std::string_view withoutBom(std::string_view document) {
    return document.substr(0, kUtf8Bom.size()) == kUtf8Bom ? document.substr(kUtf8Bom.size()) : document;
}

// The XML declaration that opens the text, or nothing when it has none.
std::optional<std::string_view> declarationOf(std::string_view text) {
    if (text.size() > 5 && text.substr(0, 5) == "<?xml" && isXmlSpace(text[5]))
        return text.substr(0, std::min<std::size_t>(text.size(), 4096));
    return std::nullopt;
}

// Whether text without a declaration is too short to tell its encoding or opens with the zero
// bytes of a wider one.
bool opensWide(std::string_view text) {
    return text.size() < 4 || text.substr(0, 4).find('\0') != std::string_view::npos;
}

bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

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

}  // namespace

struct ReadProgress::Shared {
    // the least stretch read past that is told
    static constexpr std::size_t kStep = std::size_t{4} << 20;

    const char* data;
    std::size_t size;
    std::size_t parses;
    std::function<void(std::size_t)> passed;
    std::mutex mutex;
    std::vector<std::size_t> read;  // how far each parse that began has read
    std::size_t told = 0;
    bool ended = false;

    std::size_t join() {
        const std::lock_guard lock(mutex);
        read.push_back(0);
        return read.size() - 1;
    }
    void advance(std::size_t parse, std::size_t offset) {
        const std::lock_guard lock(mutex);
        read[parse] = offset;
        if (ended || read.size() < parses) return;
        const std::size_t least = *std::min_element(read.begin(), read.end());
        if (least < told + kStep && least < size) return;
        if (least <= told) return;
        told = least;
        passed(least);
    }
    void end() {
        const std::lock_guard lock(mutex);
        ended = true;
    }
};

namespace {

std::mutex& progressMutex() {
    static std::mutex mutex;
    return mutex;
}
// The read progress of the documents being parsed now.
std::vector<std::shared_ptr<ReadProgress::Shared>>& progresses() {
    static std::vector<std::shared_ptr<ReadProgress::Shared>> all;
    return all;
}

std::shared_ptr<ReadProgress::Shared> progressOf(std::string_view document) {
    const std::lock_guard lock(progressMutex());
    for (const auto& p : progresses())
        if (p->data == document.data() && p->size == document.size()) return p;
    return nullptr;
}

// Hands out a document's UTF-8 as UTF-16LE, a buffer at a time, telling the document's read
// progress, where there is one, how far it has got now and then.
class Utf16Stream final : public xercesc::BinInputStream {
public:
    // `document`: the whole document, of which `utf8` is the part from where the text begins.
    Utf16Stream(std::string_view utf8, std::string_view document, std::shared_ptr<ReadProgress::Shared> progress)
        : rest_(utf8), document_(document), progress_(std::move(progress)) {
        if (progress_) parse_ = progress_->join();
    }

    XMLFilePos curPos() const override { return produced_; }

    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
        auto* out = reinterpret_cast<std::byte*>(toFill);
        std::size_t written = 0;
        // what is left of a character that did not fit the last call
        while (pendingAt_ < pendingSize_ && written < maxToRead) out[written++] = pending_[pendingAt_++];
        if (written < maxToRead && !rest_.empty()) {
            std::size_t consumed = 0;
            written += utf8ToUtf16le(rest_, out + written, maxToRead - written, consumed);
            rest_.remove_prefix(consumed);
            if (written < maxToRead && !rest_.empty() && consumed == 0) {
                // the next character is wider than the room left: convert it aside
                pendingSize_ = utf8ToUtf16le(rest_, pending_, sizeof pending_, consumed);
                rest_.remove_prefix(consumed);
                pendingAt_ = 0;
                while (pendingAt_ < pendingSize_ && written < maxToRead) out[written++] = pending_[pendingAt_++];
            }
        }
        produced_ += written;
        if (progress_) {
            const auto read = static_cast<std::size_t>(rest_.data() - document_.data());
            if (read >= told_ + kTellStep || rest_.empty()) {
                told_ = read;
                progress_->advance(parse_, read);
            }
        }
        return written;
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    static constexpr std::size_t kTellStep = std::size_t{1} << 20;

    std::string_view rest_;
    std::string_view document_;
    std::shared_ptr<ReadProgress::Shared> progress_;
    std::size_t parse_ = 0;
    std::size_t told_ = 0;
    XMLFilePos produced_ = 0;
    std::byte pending_[4] = {};
    std::size_t pendingSize_ = 0, pendingAt_ = 0;
};

}  // namespace

bool readsAsValidUtf8(std::string_view document) {
    const std::string_view text = withoutBom(document);
    if (const auto declaration = declarationOf(text)) {
        const auto encoding = declaredEncoding(*declaration);
        if (!encoding || !(encoding->empty() || equalsIgnoringAsciiCase(*encoding, "UTF-8"))) return false;
    } else if (opensWide(text)) {
        return false;
    }
    return simdjson::validate_utf8(document.data(), document.size());
}

bool spellsMarkupInAscii(std::string_view document) {
    const std::string_view text = withoutBom(document);
    if (const auto declaration = declarationOf(text)) {
        const auto encoding = declaredEncoding(*declaration);
        if (!encoding) return false;
        if (encoding->empty()) return true;
        for (std::string_view name : {"UTF-8", "US-ASCII", "ASCII"})
            if (equalsIgnoringAsciiCase(*encoding, name)) return true;
        for (std::string_view family : {"ISO-8859-", "windows-125", "cp125", "KOI8-"})
            if (startsWithIgnoringAsciiCase(*encoding, family)) return true;
        return false;
    }
    return !opensWide(text);
}

namespace {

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
        const unsigned lead = in[0];
        if (lead < 0x80) {
            putUnit(out, lead);
            in += 1;
        } else if (lead < 0xE0) {
            putUnit(out, ((lead & 0x1Fu) << 6) | (in[1] & 0x3Fu));
            in += 2;
        } else if (lead < 0xF0) {
            putUnit(out, ((lead & 0x0Fu) << 12) | ((in[1] & 0x3Fu) << 6) | (in[2] & 0x3Fu));
            in += 3;
        } else {
            if (outEnd - out < 4) break;
            const std::uint32_t code = (((lead & 0x07u) << 18) | ((in[1] & 0x3Fu) << 12) | ((in[2] & 0x3Fu) << 6) |
                                        (in[3] & 0x3Fu)) - 0x10000u;
            putUnit(out, 0xD800u | (code >> 10));
            putUnit(out, 0xDC00u | (code & 0x3FFu));
            in += 4;
        }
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
        const __m128i leadLow = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(bytes, 6), topTwo), _mm_and_si128(next, lowSix));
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

std::size_t utf8ToUtf16leScalar(std::string_view utf8, std::byte* out, std::size_t outBytes, std::size_t& consumed) {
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

std::size_t utf8ToUtf16leVector(std::string_view utf8, std::byte* out, std::size_t outBytes, std::size_t& consumed) {
#if MIRT_UTF16_SSSE3
    return convertWith<convertSsse3>(utf8, out, outBytes, consumed);
#else
    return utf8ToUtf16leScalar(utf8, out, outBytes, consumed);
#endif
}

}  // namespace detail

std::size_t utf8ToUtf16le(std::string_view utf8, std::byte* out, std::size_t outBytes, std::size_t& consumed) {
    return detail::hasVectorUtf8ToUtf16le() ? detail::utf8ToUtf16leVector(utf8, out, outBytes, consumed)
                                            : detail::utf8ToUtf16leScalar(utf8, out, outBytes, consumed);
}

ReadProgress::ReadProgress(std::string_view document, std::size_t parses, std::function<void(std::size_t)> passed)
    : shared_(std::make_shared<Shared>()) {
    shared_->data = document.data();
    shared_->size = document.size();
    shared_->parses = parses;
    shared_->passed = std::move(passed);
    const std::lock_guard lock(progressMutex());
    progresses().push_back(shared_);
}

ReadProgress::~ReadProgress() {
    {
        const std::lock_guard lock(progressMutex());
        std::erase(progresses(), shared_);
    }
    shared_->end();
}

ReportInputSource::ReportInputSource(std::string_view document, const XMLCh* systemId)
    : document_(document), asUtf16_(readsAsValidUtf8(document)) {
    setSystemId(systemId);
    if (asUtf16_) setEncoding(xercesc::XMLUni::fgUTF16LEncodingString);
}

xercesc::BinInputStream* ReportInputSource::makeStream() const {
    if (!asUtf16_)
        return new (getMemoryManager()) xercesc::BinMemInputStream(reinterpret_cast<const XMLByte*>(document_.data()),
                                                                   document_.size(),
                                                                   xercesc::BinMemInputStream::BufOpt_Reference,
                                                                   getMemoryManager());
    std::string_view text = document_;
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    return new (getMemoryManager()) Utf16Stream(text, document_, progressOf(document_));
}

}  // namespace xml::parse
