#include "xml/ReportPasses.h"

#include "xml/ReportInput.h"
#include "xml/XercesRuntime.h"
#include "xml/MarkupBounds.h"
#include "xml/OutOfMemory.h"
#include "xml/XmlInputSafety.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <optional>
#include <stdexcept>
#include <type_traits>

namespace mirt::xml {

namespace {

struct EveryPassFailed {};

// Forwards each event to the passes still reading, leaving out what a pass passes over.
class FanOut final : public xercesc::DefaultHandler {
public:
    explicit FanOut(std::span<ReportPass* const> passes) : failures_(passes.size()) {
        live_.reserve(passes.size());
        for (std::size_t i = 0; i < passes.size(); ++i) live_.push_back({passes[i], i});
    }

    void setDocumentLocator(const xercesc::Locator* locator) override {
        each(every, [&](ReportPass& p) { p.setDocumentLocator(locator); });
    }
    void startDocument() override {
        each(every, [&](ReportPass& p) { p.startDocument(); });
    }
    void endDocument() override {
        each(every, [&](ReportPass& p) { p.endDocument(); });
    }
    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname,
                      const xercesc::Attributes& attrs) override {
        ++depth_;
        each(inside, [&](Live& l) {
            l.pass->startElement(uri, local, qname, attrs);
            if (l.pass->takeSubtreeSkip()) l.skippedAt = depth_;
        });
    }
    void endElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname) override {
        each(
            [this](Live& l) {
                if (!l.skippedAt) return true;
                if (l.skippedAt != depth_) return false;
                l.skippedAt = 0;  // the skipped element's own end
                return true;
            },
            [&](ReportPass& p) { p.endElement(uri, local, qname); });
        --depth_;
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (textReaders_) each(readingText, [&](ReportPass& p) { p.characters(chars, length); });
    }
    void ignorableWhitespace(const XMLCh* chars, const XMLSize_t length) override {
        if (textReaders_) each(readingText, [&](ReportPass& p) { p.ignorableWhitespace(chars, length); });
    }
    void processingInstruction(const XMLCh* target, const XMLCh* data) override {
        each(inside, [&](ReportPass& p) { p.processingInstruction(target, data); });
    }
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override {
        each(inside, [&](ReportPass& p) { p.startPrefixMapping(prefix, uri); });
    }
    void endPrefixMapping(const XMLCh* prefix) override {
        each(inside, [&](ReportPass& p) { p.endPrefixMapping(prefix); });
    }
    void warning(const xercesc::SAXParseException& e) override {
        each(every, [&](ReportPass& p) { p.warning(e); });
    }
    void error(const xercesc::SAXParseException& e) override {
        each(every, [&](ReportPass& p) { p.error(e); });
    }
    // The parse ends here: every pass fails, whether its handler throws or not.
    void fatalError(const xercesc::SAXParseException& e) override {
        each(every, [&](ReportPass& p) {
            p.fatalError(e);
            throw e;
        });
    }

    // What the parse itself threw reaches every pass still reading.
    void failRest(std::exception_ptr thrown) {
        for (const Live& l : live_) failures_[l.index] = thrown;
        live_.clear();
    }

    std::vector<std::exception_ptr> failures_;

private:
    struct Live {
        ReportPass* pass;
        std::size_t index;
        std::size_t skippedAt = 0;  // depth of the element whose content the pass passes over; 0: none
    };

    static bool every(const Live&) { return true; }
    static bool inside(const Live& l) { return l.skippedAt == 0; }
    static bool readingText(const Live& l) { return l.skippedAt == 0 && l.pass->readsText(); }

    // The event to each pass that takes it; a pass that throws is left out from then on.
    // Whether some pass takes the text that comes now, as of the event it took last.
    template <class Takes, class Event>
    void each(Takes&& takes, Event&& event) {
        bool readers = false;
        // the passes do not see live_: it changes only here, when one fails
        Live* l = live_.data();
        Live* end = l + live_.size();
        while (l != end) {
            if (takes(*l)) {
                try {
                    if constexpr (std::is_invocable_v<Event&, Live&>)
                        event(*l);
                    else
                        event(*l->pass);
                } catch (...) {
                    const auto i = l - live_.data();
                    failures_[l->index] = std::current_exception();
                    live_.erase(live_.begin() + i);
                    l = live_.data() + i;
                    end = live_.data() + live_.size();
                    continue;
                }
            }
            readers |= readingText(*l);
            ++l;
        }
        textReaders_ = readers;
        if (live_.empty()) throw EveryPassFailed{};
    }

    std::vector<Live> live_;
    std::size_t depth_ = 0;  // elements open
    // some pass still reading takes text: what the passes said after the last event they took
    bool textReaders_ = true;
};

// The fan-out behind a parse that is not its own: what the fan-out throws (every pass has failed)
// ends its share of the parse, not the parse. Text is text, ignorable or not: the fan-out's own
// parse reads no grammar and has no ignorable white space.
class Guarded final : public xercesc::DefaultHandler {
public:
    explicit Guarded(FanOut& fanOut) : fanOut_(fanOut) {}

    void setDocumentLocator(const xercesc::Locator* locator) override {
        take([&] { fanOut_.setDocumentLocator(locator); });
    }
    void startDocument() override {
        take([&] { fanOut_.startDocument(); });
    }
    void endDocument() override {
        ended_ = true;
        take([&] { fanOut_.endDocument(); });
    }
    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname,
                      const xercesc::Attributes& attrs) override {
        take([&] { fanOut_.startElement(uri, local, qname, attrs); });
    }
    void endElement(const XMLCh* uri, const XMLCh* local, const XMLCh* qname) override {
        take([&] { fanOut_.endElement(uri, local, qname); });
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        take([&] { fanOut_.characters(chars, length); });
    }
    void ignorableWhitespace(const XMLCh* chars, const XMLSize_t length) override {
        take([&] { fanOut_.characters(chars, length); });
    }
    void processingInstruction(const XMLCh* target, const XMLCh* data) override {
        take([&] { fanOut_.processingInstruction(target, data); });
    }
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override {
        take([&] { fanOut_.startPrefixMapping(prefix, uri); });
    }
    void endPrefixMapping(const XMLCh* prefix) override {
        take([&] { fanOut_.endPrefixMapping(prefix); });
    }
    void fatalError(const xercesc::SAXParseException& e) override {
        take([&] { fanOut_.fatalError(e); });
    }

    // Whether some pass still reads and the parse has not reached the document's end.
    bool cutShort() const { return !done_ && !ended_; }

private:
    template <class Event>
    void take(Event&& event) {
        if (done_) return;
        try {
            event();
        } catch (...) {
            done_ = true;
        }
    }

    FanOut& fanOut_;
    bool done_ = false;
    bool ended_ = false;
};

std::vector<std::exception_ptr> failuresOf(FanOut& fanOut, std::span<ReportPass* const> passes) {
    std::vector<std::exception_ptr> failures = std::move(fanOut.failures_);
    for (std::size_t i = 0; i < failures.size(); ++i)
        if (failures[i]) failures[i] = passes[i]->failure(failures[i]);
    return failures;
}

// Whether the first markup of the document past its prolog is a start tag whose name begins as a
// name may: the root's, which the well-formedness scanner reads as the full one does. Before any
// other (what the parse fails at) the full scanner fails as every other parse does.
bool opensWithRootStartTag(const ReportInputSource& source) {
    const std::optional<Markup>& markup = source.pastProlog();
    const std::string_view text = source.text();
    return markup && markup->kind == MarkupKind::StartTag && markup->body < text.size() &&
           source.syntax().isNameStartAt(text, markup->body);
}

// The attributes of one element the well-formedness scanner is given at most: it compares each
// attribute of an element with every one before it, where the full scanner looks them up in a
// table. No element of a report comes near it.
constexpr std::size_t kWellFormednessScannerAttributes = 64;

}  // namespace

void parseReport(std::string_view document, xercesc::DefaultHandler& handler) {
    startXerces();
    auto owned = std::make_unique<xercesc::SAX2XMLReaderImpl>(xercesc::XMLPlatformUtils::fgMemoryManager);
    xercesc::SAX2XMLReaderImpl& reader = *owned;
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, false);
    reader.setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(xercesc::XMLUni::fgXercesSchema, false);
    keptOnOutOfMemory(owned, [&] {
        parseAsReport(reader, document, u"report", &handler, &handler, [&](const ReportInputSource& source) {
            // The well-formedness scanner reads the same events for less work, but for an element
            // with many attributes, which would cost it time growing with their square: that keeps
            // the full scanner. That is told from the bytes, which spell the characters the scanner
            // reads; a document the gate refuses is not read at all.
            const std::string_view text = source.text();
            if (!source.refusal() && opensWithRootStartTag(source) &&
                !mayExceedTagBounds(text, kWellFormednessScannerAttributes, std::string_view::npos, source.syntax()))
                reader.setProperty(xercesc::XMLUni::fgXercesScannerName,
                                   const_cast<XMLCh*>(xercesc::XMLUni::fgWFXMLScanner));
        });
    });
}

std::vector<std::exception_ptr> parseReport(std::string_view document, std::span<ReportPass* const> passes) {
    FanOut fanOut(passes);
    if (!passes.empty()) {
        try {
            parseReport(document, fanOut);
        } catch (const EveryPassFailed&) {
        } catch (...) {
            fanOut.failRest(std::current_exception());
        }
    }
    return failuresOf(fanOut, passes);
}

std::vector<std::exception_ptr> parseReport(std::span<ReportPass* const> passes, const ReportParse& parse) {
    FanOut fanOut(passes);
    Guarded guarded(fanOut);
    try {
        parse(guarded);
        if (guarded.cutShort()) throw std::runtime_error("разбор документа прерван");
    } catch (...) {
        if (guarded.cutShort()) fanOut.failRest(std::current_exception());
    }
    return failuresOf(fanOut, passes);
}

}  // namespace mirt::xml
