#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReaderImpl;
class XMLEntityResolver;
XERCES_CPP_NAMESPACE_END

namespace xml::parse {

// Expansions of declared entities allowed in one document. Only entities a DTD declares count
// (predefined entities such as "&amp;" and character references do not), so a report, which
// declares none, never comes near it.
inline constexpr std::size_t kEntityExpansionLimit = 50000;

// Elements open at once in one document; a report nests a few dozen deep.
inline constexpr std::size_t kMaxElementDepth = 256;

// A resolver that refuses every entity, DTD or schema a document names; the refusal fails the parse.
xercesc::XMLEntityResolver& refusingEntityResolver();

// The settings every parser of a report gets: no external DTD, entity or schema is opened
// (a reference to one fails the parse), schema locations in the document are not followed,
// declared-entity expansions are bounded, an entity declaration fails the parse, and so does an
// element nested deeper than kMaxElementDepth.
void applyInputSafety(xercesc::SAX2XMLReaderImpl& reader);

// A listener to the scanner's own document events that keeps state beside a reader: every event
// it does not override is ignored.
class ScannerEventListener : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool,
                      const bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const) override {}
};

}  // namespace xml::parse
