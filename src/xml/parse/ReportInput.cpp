#include "xml/parse/ReportInput.h"

#include <simdjson.h>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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

// What the XML declaration at the start of `text` says the encoding is: UTF-8 when it names
// UTF-8 or no encoding; false when it names another or is not plainly formed (the parser then
// reads the bytes and judges the declaration itself).
bool declarationSaysUtf8(std::string_view text) {
    std::size_t i = 5;  // past "<?xml"
    for (;;) {
        const std::size_t before = i;
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (text.substr(i, 2) == "?>") return true;
        if (i == before) return false;  // pseudo-attributes are parted by white space
        const std::size_t nameStart = i;
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') ++i;
        const std::string_view name = text.substr(nameStart, i - nameStart);
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (name.empty() || i >= text.size() || text[i] != '=') return false;
        ++i;
        while (i < text.size() && isXmlSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
        const char quote = text[i++];
        const std::size_t end = text.find(quote, i);
        if (end == std::string_view::npos) return false;
        if (name == "encoding" && !equalsIgnoringAsciiCase(text.substr(i, end - i), "UTF-8")) return false;
        i = end + 1;
    }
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

// Hands out a document's UTF-8 as UTF-16LE, a buffer at a time.
class Utf16Stream final : public xercesc::BinInputStream {
public:
    explicit Utf16Stream(std::string_view utf8) : rest_(utf8) {}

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
        return written;
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::string_view rest_;
    XMLFilePos produced_ = 0;
    std::byte pending_[4] = {};
    std::size_t pendingSize_ = 0, pendingAt_ = 0;
};

}  // namespace

bool readsAsValidUtf8(std::string_view document) {
    std::string_view text = document;
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    if (text.size() > 5 && text.substr(0, 5) == "<?xml" && isXmlSpace(text[5])) {
        if (!declarationSaysUtf8(text.substr(0, std::min<std::size_t>(text.size(), 4096)))) return false;
    } else if (text.size() < 4 || text.substr(0, 4).find('\0') != std::string_view::npos) {
        // too short to tell, or the zero bytes of a wider encoding
        return false;
    }
    return simdjson::validate_utf8(document.data(), document.size());
}

std::size_t utf8ToUtf16le(std::string_view utf8, std::byte* out, std::size_t outBytes, std::size_t& consumed) {
    // One character a step: on a report's mix of ASCII and Cyrillic this measures faster than
    // taking runs of ASCII in blocks.
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const inEnd = in + utf8.size();
    std::byte* const start = out;
    std::byte* const outEnd = out + (outBytes & ~std::size_t{1});
    while (in < inEnd && outEnd - out >= 2) {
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
    consumed = static_cast<std::size_t>(in - reinterpret_cast<const unsigned char*>(utf8.data()));
    return static_cast<std::size_t>(out - start);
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
    return new (getMemoryManager()) Utf16Stream(text);
}

}  // namespace xml::parse
