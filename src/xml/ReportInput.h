#pragma once

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace mirt::xml {

// Whether a document is read as UTF-8 by its own account (a UTF-8 byte order mark, an XML
// declaration that names UTF-8 or no encoding, or no declaration and no sign of a wider
// encoding) and is valid UTF-8 throughout.
bool readsAsValidUtf8(std::string_view document);

// Whether the parser reads a document's markup ('<', '>', '=', quotes, white space, ASCII names)
// from the very bytes that spell it in ASCII: a document read as UTF-8 by its own account (valid
// or not), or one that declares US-ASCII or an encoding of the ISO-8859, Windows-125x or KOI8
// families. A document that is not plainly declared or may be in a wider encoding is not.
bool spellsMarkupInAscii(std::string_view document);

// While it lives, the parses of `document` that take it as UTF-16 (ReportInputSource, below) tell
// it how far they have read; `parses` of them are counted on. Once all of those have read past a
// further stretch of some megabytes, `passed` is told the offset before which none of them reads
// again: what lies there may go. It is told nothing before all of them have begun.
class ReadProgress {
public:
    ReadProgress(std::string_view document, std::size_t parses, std::function<void(std::size_t offset)> passed);
    ~ReadProgress();
    ReadProgress(const ReadProgress&) = delete;
    ReadProgress& operator=(const ReadProgress&) = delete;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

// A parser's input over a document in memory, read in place (the document outlives the parse).
// A document that reads as valid UTF-8 reaches the parser already as UTF-16, converted here a
// buffer at a time, the encoding forced: the parser sees the same characters it would decode
// itself, at less cost. Any other document reaches it as its bytes, decoded by the parser.
class ReportInputSource final : public xercesc::InputSource {
public:
    ReportInputSource(std::string_view document, const XMLCh* systemId);

    xercesc::BinInputStream* makeStream() const override;

    // Whether the parser gets the document converted (it reads as valid UTF-8).
    bool readsAsUtf16() const { return asUtf16_; }

private:
    std::string_view document_;
    bool asUtf16_;
};

}  // namespace mirt::xml
