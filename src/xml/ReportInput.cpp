#include "xml/ReportInput.h"

#include "values/Utf16.h"

#include <simdjson.h>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace mirt::xml {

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
            written += values::validUtf8ToUtf16le(rest_, out + written, maxToRead - written, consumed);
            rest_.remove_prefix(consumed);
            if (written < maxToRead && !rest_.empty() && consumed == 0) {
                // the next character is wider than the room left: convert it aside
                pendingSize_ = values::validUtf8ToUtf16le(rest_, pending_, sizeof pending_, consumed);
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
        return new (getMemoryManager())
            xercesc::BinMemInputStream(reinterpret_cast<const XMLByte*>(document_.data()), document_.size(),
                                       xercesc::BinMemInputStream::BufOpt_Reference, getMemoryManager());
    std::string_view text = document_;
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    return new (getMemoryManager()) Utf16Stream(text, document_, progressOf(document_));
}

}  // namespace mirt::xml
