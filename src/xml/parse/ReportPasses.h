#pragma once

#include <exception>
#include <span>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

namespace xml::parse {

// One reader among those that one parse of a report feeds.
class ReportPass : public xercesc::DefaultHandler {
public:
    // What this pass ends in when the parse threw `thrown` at it (a parse error or a failure of
    // the pass itself).
    virtual std::exception_ptr failure(std::exception_ptr thrown) const { return thrown; }
};

// One SAX2 pass over the report's bytes with the input-safety settings every reader gets:
// namespace-aware, not validating, nothing outside the bytes opened. Parse errors reach the
// handler's fatalError; what it throws ends the parse. Xerces must be initialised.
void parseReport(std::string_view document, xercesc::DefaultHandler& handler);

// One such parse feeding every pass each event in the order given. A pass that throws is left
// out from then on and the others read on; the parse ends when every pass has failed. Answers,
// per pass, its failure (ReportPass::failure of what it threw), null when it read the whole
// document.
std::vector<std::exception_ptr> parseReport(std::string_view document, std::span<ReportPass* const> passes);

}  // namespace xml::parse
