/*
 * Feeds a document held in memory to a Xerces-C reader as UTF-16LE, making the source's edits to
 * the text on the way, and turns the positions the parser gives into those of the document.
 * parseAsReport builds the source, which settles the refusal or the edits; a refusal is thrown
 * once the parser asks for the stream. Where there are edits, DocumentPositions stands between the
 * reader and the caller's handlers. A ReadProgress made before the parse is found by the
 * document's address and size, and the streams tell it how far they have read.
 */
#include "xml/ReportInput.h"

#include "values/Utf16.h"
#include "xml/Markup.h"
#include "xml/XercesText.h"
#include "xml/XmlInputSafety.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace mirt::xml {

// Held by the ReadProgress and by each stream that joined it, so a stream may outlive the
// ReadProgress and still call advance. The mutex guards `read`, `told` and `ended`.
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

    // The answer is the parse's index in `read`; slots are never removed, so it stays good.
    std::size_t join() {
        const std::lock_guard lock(mutex);
        read.push_back(0);
        return read.size() - 1;
    }
    // Tells the offset that the slowest parse has reached, and nothing before `parses` of them
    // have joined. With two parses of a 10 MiB document, 5 and 3 MiB read tell nothing; once the
    // slower is at 4 MiB, 4 MiB is told, and the document's end is told though it is less than a
    // step on.
    void advance(std::size_t parse, std::size_t offset) {
        const std::lock_guard lock(mutex);
        read[parse] = offset;
        if (ended || read.size() < parses) return;
        const std::size_t least = *std::min_element(read.begin(), read.end());
        if (least < told + kStep && least < size) return;
        // What is told only grows: an end reached twice, or a late parse starting from 0, tells
        // nothing.
        if (least <= told) return;
        told = least;
        // Called with the mutex held, so calls never overlap and `passed` must not destroy the
        // ReadProgress, whose end() takes the same mutex.
        passed(least);
    }
    // Waits for a call of `passed` under way; once this returns there is no other.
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

// Compares the address and the size, not the text: an equal copy elsewhere in memory has no
// progress.
std::shared_ptr<ReadProgress::Shared> progressOf(std::string_view document) {
    const std::lock_guard lock(progressMutex());
    for (const auto& p : progresses())
        if (p->data == document.data() && p->size == document.size()) return p;
    return nullptr;
}

// Hands out a document's UTF-8 as UTF-16LE, a buffer at a time, with its edits, telling the
// document's read progress, where there is one, how far it has got now and then.
class Utf16Stream final : public xercesc::BinInputStream {
public:
    // `document`: the whole document, of which `utf8` is the part from where the text begins.
    Utf16Stream(std::string_view utf8, std::string_view document, std::shared_ptr<ReadProgress::Shared> progress,
                std::shared_ptr<const InputEdits> edits)
        : text_(utf8), rest_(utf8), document_(document), progress_(std::move(progress)), edits_(std::move(edits)) {
        if (progress_) parse_ = progress_->join();
        // The pointers go into the edits' own storage, which edits_ keeps alive as long as the
        // stream.
        if (edits_) next_ = edits_->edits().data(), end_ = next_ + edits_->edits().size();
    }

    XMLFilePos curPos() const override { return produced_; }

    // Answers 0 for a non-empty buffer only at the end of the text, since the parser takes 0 for
    // the end of input. It may fill less than the buffer before that.
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
        auto* out = reinterpret_cast<std::byte*>(toFill);
        std::size_t written = 0;
        for (;;) {
            // what is left of a character, or of the break between two pieces, that did not fit
            while (pendingAt_ < pendingSize_ && written < maxToRead) out[written++] = pending_[pendingAt_++];
            if (written == maxToRead) break;
            // Edits count from the start of the text, not of the document. They have to come in
            // ascending order: one that began before `at` would never be met.
            const auto at = static_cast<std::size_t>(rest_.data() - text_.data());
            if (next_ != end_ && next_->from == at) {
                // A split puts the break in and drops no text; any other edit drops the bytes
                // [from, to) and puts nothing in.
                if (next_->split) {
                    pendingSize_ = 0;
                    for (const char16_t unit : InputEdits::kPieceBreak) {
                        pending_[pendingSize_++] = static_cast<std::byte>(unit & 0xFF);
                        pending_[pendingSize_++] = static_cast<std::byte>(unit >> 8);
                    }
                    pendingAt_ = 0;
                } else {
                    rest_.remove_prefix(next_->to - at);
                }
                ++next_;
                // Round again, so that the pending break goes out before the text after it.
                continue;
            }
            const std::string_view piece = next_ != end_ ? rest_.substr(0, next_->from - at) : rest_;
            if (piece.empty()) break;
            std::size_t consumed = 0;
            written += values::validUtf8ToUtf16le(piece, out + written, maxToRead - written, consumed);
            rest_.remove_prefix(consumed);
            if (consumed == piece.size()) continue;
            // Without this a small buffer would get 0 bytes and end the document early. A
            // character of two UTF-16 units takes 4 bytes: with room for 2, two go out now and two
            // at the next call.
            if (written < maxToRead && consumed == 0) {
                // the next character is wider than the room left: convert it aside
                pendingSize_ = values::validUtf8ToUtf16le(piece, pending_, sizeof pending_, consumed);
                rest_.remove_prefix(consumed);
                pendingAt_ = 0;
                while (pendingAt_ < pendingSize_ && written < maxToRead) out[written++] = pending_[pendingAt_++];
            }
            break;
        }
        produced_ += written;
        if (progress_) {
            const auto read = static_cast<std::size_t>(rest_.data() - document_.data());
            // Told once per MiB and at the end, so that the shared mutex is not taken for every
            // buffer. The offset is that in the whole document, as ReadProgress compares it with
            // the document's size.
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

    std::string_view text_;
    std::string_view rest_;
    std::string_view document_;
    std::shared_ptr<ReadProgress::Shared> progress_;
    std::shared_ptr<const InputEdits> edits_;
    const InputEdits::Edit* next_ = nullptr;  // the next edit not made
    const InputEdits::Edit* end_ = nullptr;
    std::size_t parse_ = 0;
    std::size_t told_ = 0;
    XMLFilePos produced_ = 0;
    // Has to hold the whole break, and also one character of up to 4 bytes.
    std::byte pending_[2 * InputEdits::kPieceBreak.size()] = {};
    std::size_t pendingSize_ = 0, pendingAt_ = 0;
};

}  // namespace

ReadProgress::ReadProgress(std::string_view document, std::size_t parses, std::function<void(std::size_t)> passed)
    : shared_(std::make_shared<Shared>()) {
    shared_->data = document.data();
    shared_->size = document.size();
    shared_->parses = parses;
    shared_->passed = std::move(passed);
    // Listed only once its fields are set, as a parse on another thread may find it at once.
    const std::lock_guard lock(progressMutex());
    progresses().push_back(shared_);
}

ReadProgress::~ReadProgress() {
    {
        // Taken off the list first, so that no new stream joins. The list's lock is let go before
        // end(), which may wait for `passed` and would hold up the other documents.
        const std::lock_guard lock(progressMutex());
        std::erase(progresses(), shared_);
    }
    shared_->end();
}

ReportInputSource::ReportInputSource(std::string_view document, const XMLCh* systemId) : document_(document) {
    setSystemId(systemId);
    DocumentReading gate = readingOf(document);
    if (!gate.reading) {
        // Kept rather than thrown: the constructor succeeds, and makeStream throws it.
        refusal_ = std::move(gate.refusal);
        return;
    }
    text_ = gate.reading->text;
    syntax_ = gate.reading->syntax;
    pastProlog_ = gate.reading->pastProlog;
    // Overrides the encoding the XML declaration names, which is that of the document's bytes and
    // not of the stream's.
    setEncoding(xercesc::XMLUni::fgUTF16LEncodingString);
    auto edits = std::make_shared<const InputEdits>(document.substr(text_), syntax_);
    // Left null where there is nothing to edit; parseAsReport then does without DocumentPositions.
    if (!edits->empty()) edits_ = std::move(edits);
}

xercesc::BinInputStream* ReportInputSource::makeStream() const {
    // before the parser has made anything of the source
    if (refusal_) throw InputRefusal(fromUtf8(*refusal_).c_str());
    // The parser owns the stream and deletes it. Each call makes a new one that reads from the
    // start of the text and counts as one more parse in the progress.
    return new (getMemoryManager()) Utf16Stream(document_.substr(text_), document_, progressOf(document_), edits_);
}

void DocumentPositions::setDocumentLocator(const xercesc::Locator* locator) {
    locator_ = locator;
    // The handler gets this object as its locator, so the positions it asks for are those of the
    // document.
    if (content_) content_->setDocumentLocator(this);
}
void DocumentPositions::startDocument() {
    if (content_) content_->startDocument();
}
void DocumentPositions::endDocument() {
    if (content_) content_->endDocument();
}
void DocumentPositions::startElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname,
                                     const xercesc::Attributes& attrs) {
    if (content_) content_->startElement(uri, local, qname, attrs);
}
void DocumentPositions::endElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname) {
    if (content_) content_->endElement(uri, local, qname);
}
void DocumentPositions::characters(const XMLCh* chars, XMLSize_t length) {
    if (content_) content_->characters(chars, length);
}
void DocumentPositions::ignorableWhitespace(const XMLCh* chars, XMLSize_t length) {
    if (content_) content_->ignorableWhitespace(chars, length);
}
void DocumentPositions::processingInstruction(const XMLCh* target, const XMLCh* data) {
    if (content_) content_->processingInstruction(target, data);
}
void DocumentPositions::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
    if (content_) content_->startPrefixMapping(prefix, uri);
}
void DocumentPositions::endPrefixMapping(const XMLCh* prefix) {
    if (content_) content_->endPrefixMapping(prefix);
}
void DocumentPositions::skippedEntity(const XMLCh* name) {
    if (content_) content_->skippedEntity(name);
}
void DocumentPositions::warning(const xercesc::SAXParseException& e) {
    // A report from within a break that the stream put in is dropped, as the document has no such
    // text.
    if (errors_ && !edits_.withinPieceBreak(e.getLineNumber(), e.getColumnNumber())) errors_->warning(inDocument(e));
}
void DocumentPositions::error(const xercesc::SAXParseException& e) {
    if (errors_ && !edits_.withinPieceBreak(e.getLineNumber(), e.getColumnNumber())) errors_->error(inDocument(e));
}
// Never dropped, wherever it lies, since the parse cannot go on as if nothing had happened.
void DocumentPositions::fatalError(const xercesc::SAXParseException& e) {
    if (!errors_) throw inDocument(e);
    errors_->fatalError(inDocument(e));
}
void DocumentPositions::resetErrors() {
    if (errors_) errors_->resetErrors();
}

const XMLCh* DocumentPositions::getPublicId() const { return locator_ ? locator_->getPublicId() : nullptr; }
const XMLCh* DocumentPositions::getSystemId() const { return locator_ ? locator_->getSystemId() : nullptr; }
XMLFileLoc DocumentPositions::getLineNumber() const {
    // Line and column are translated together, as the place of an edit is known only by both; 0
    // before the parser has given a locator.
    return locator_ ? edits_.inDocument(locator_->getLineNumber(), locator_->getColumnNumber()).first : 0;
}
XMLFileLoc DocumentPositions::getColumnNumber() const {
    return locator_ ? edits_.inDocument(locator_->getLineNumber(), locator_->getColumnNumber()).second : 0;
}

xercesc::SAXParseException DocumentPositions::inDocument(const xercesc::SAXParseException& e) const {
    const auto [line, column] = edits_.inDocument(e.getLineNumber(), e.getColumnNumber());
    return xercesc::SAXParseException(e.getMessage(), e.getPublicId(), e.getSystemId(), line, column);
}

namespace {
std::atomic<std::size_t> reportParses{0};
}  // namespace

std::size_t reportParsesBegun() { return reportParses.load(std::memory_order_relaxed); }

void parseAsReport(xercesc::SAX2XMLReaderImpl& reader, std::string_view document, const XMLCh* name,
                   xercesc::ContentHandler* content, xercesc::ErrorHandler* errors,
                   const std::function<void(const ReportInputSource&)>& prepare) {
    // Counted before the source is read, so a refused document counts too. Relaxed order is enough
    // for a number that guards no other data.
    reportParses.fetch_add(1, std::memory_order_relaxed);
    const ReportInputSource source(document, name);
    // Runs for a refused source as well, before the reader's settings or handlers are touched.
    if (prepare) prepare(source);
    const auto safety = applyInputSafety(reader);
    std::optional<DocumentPositions> positions;
    // the reader is left with the caller's handlers, not with those of this parse
    struct CallersHandlers {
        xercesc::SAX2XMLReaderImpl& reader;
        xercesc::ContentHandler* content;
        xercesc::ErrorHandler* errors;
        ~CallersHandlers() {
            if (content) reader.setContentHandler(content);
            // Declared after `positions` and so destroyed before it, also when the parse throws:
            // the reader never keeps a pointer to a dead DocumentPositions.
            if (errors) reader.setErrorHandler(errors);
        }
    } const callers{reader, content, errors};
    if (source.edits()) {
        positions.emplace(*source.edits(), content, errors);
        // Changes the local pointer only; `callers` already holds the caller's own. A null handler
        // stays null, and the reader keeps the one it had.
        if (content) content = &*positions;
        if (errors) errors = &*positions;
    }
    if (content) reader.setContentHandler(content);
    if (errors) reader.setErrorHandler(errors);
    reader.parse(source);
}

}  // namespace mirt::xml
