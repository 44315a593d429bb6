#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

namespace mirt::xml {

// One reader among those that one parse of a report feeds.
// A shared parse may spare a pass events it has said it does not read (see the hints below); a
// pass read alone, or by a plain handler road, still gets every event and must stay correct.
class ReportPass : public xercesc::DefaultHandler {
public:
    // What this pass ends in when the parse threw `thrown` at it (a parse error or a failure of
    // the pass itself).
    virtual std::exception_ptr failure(std::exception_ptr thrown) const { return thrown; }

    // Whether the text that comes now (characters, ignorable white space) is read.
    bool readsText() const { return readsText_; }
    // Whether the element whose start the pass has just read may be passed over: answered once.
    bool takeSubtreeSkip() { return std::exchange(skipsSubtree_, false); }

protected:
    void setReadsText(bool reads) { readsText_ = reads; }
    // From startElement: nothing inside the element that starts is read; its end still is.
    void skipSubtree() { skipsSubtree_ = true; }

private:
    bool readsText_ = true;
    bool skipsSubtree_ = false;
};

// One SAX2 pass over the report's bytes with the input-safety settings every reader gets:
// namespace-aware, not validating, nothing outside the bytes opened. Parse errors reach the
// handler's fatalError; what it throws ends the parse. Xerces must be initialised.
void parseReport(std::string_view document, xercesc::DefaultHandler& handler);

// One such parse feeding every pass each event in the order given, but for the events a pass has
// said it passes over: the text it does not read, the content of an element it skips (prefix
// mappings, elements, text and instructions down to that element's end). Errors reach every pass.
// A pass that throws is left out from then on and the others read on; the parse ends when every
// pass has failed. Answers,
// per pass, its failure (ReportPass::failure of what it threw), null when it read the whole
// document.
std::vector<std::exception_ptr> parseReport(std::string_view document, std::span<ReportPass* const> passes);

// Another parse of the report's bytes (the schema check's) feeding a handler: every content event
// with the text as the document has it, and the fatal error that ends it; it may throw once it
// has ended or failed.
using ReportParse = std::function<void(xercesc::DefaultHandler& handler)>;

// The same fan-out fed by that parse instead of one of its own. The handler it is given never
// throws: once every pass has failed it takes no more events and the parse reads on. A parse that
// ends before the document's end, without a fatal error, fails the passes still reading with what
// it threw.
std::vector<std::exception_ptr> parseReport(std::span<ReportPass* const> passes, const ReportParse& parse);

}  // namespace mirt::xml
