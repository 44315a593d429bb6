#pragma once

#include <string>
#include <string_view>

#include <xercesc/sax2/DefaultHandler.hpp>

namespace efs1::xml::engine::xml {

// One SAX2 pass over the report's bytes with the input-safety settings every reader gets:
// namespace-aware, not validating, nothing outside the bytes opened. Parse errors reach the
// handler's fatalError; the handler decides what to throw. Xerces must be initialised.
void parseReport(std::string_view document, xercesc::DefaultHandler& handler);

// Local name as UTF-8 (names of the report are short: no allocation past the small buffer).
std::string_view localNameUtf8(const XMLCh* name, std::string& buffer);

}  // namespace efs1::xml::engine::xml
