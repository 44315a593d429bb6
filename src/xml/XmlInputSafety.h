#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReaderImpl;
class XMLEntityResolver;
XERCES_CPP_NAMESPACE_END

namespace mirt::xml {

// Expansions of declared entities allowed in one document. Only entities a DTD declares count
// (predefined entities such as "&amp;" and character references do not), so a report, which
// declares none, never comes near it.
inline constexpr std::size_t kEntityExpansionLimit = 50000;

// Elements open at once in one document; a report nests a few dozen deep.
inline constexpr std::size_t kMaxElementDepth = 256;

// Attributes one element of a document gives, namespace declarations included; no element the
// reports' schemas declare has more than three, and a report's root gives a dozen or two
// declarations.
inline constexpr std::size_t kMaxElementAttributes = 100;

// Namespace declarations in scope at once: those of the open elements, the element's own included.
// A report has a dozen or two, on its root; the declarations of elements side by side do not add
// up.
inline constexpr std::size_t kMaxNamespaceDeclarations = 100;

// The bytes of one attribute value, as the document spells it between its quotes. Xerces-C holds
// a value several times over before any handler sees it (as read, in its list of attributes, as
// normalised), in UTF-16 and in buffers it doubles as they grow; a value past this bound would
// cost many times the file. No attribute of the six formats carries more than a namespace name,
// a URI, an identifier or a MIME type, a few dozen characters.
inline constexpr std::size_t kMaxAttributeValueBytes = 65536;

// A resolver that refuses every entity, DTD or schema a document names; the refusal fails the parse.
xercesc::XMLEntityResolver& refusingEntityResolver();

// The settings every parser of a report gets: no external DTD, entity or schema is opened
// (a reference to one fails the parse), schema locations in the document are not followed,
// declared-entity expansions are bounded, an entity declaration and an attribute declaration with
// a default or fixed value fail the parse (so a document type adds no attribute), and so do an
// element nested deeper than kMaxElementDepth, an element that gives more than
// kMaxElementAttributes attributes and an element with more than kMaxNamespaceDeclarations
// namespace declarations in scope.
void applyInputSafety(xercesc::SAX2XMLReaderImpl& reader);

// Whether one start tag of the document may hold more than `attributes` attributes, or the
// document more than `declarations` namespace declarations (false: neither can, nor can more be
// in scope at once), told from bytes that spell its markup in ASCII (spellsMarkupInAscii). Each
// attribute takes an '=' and a tag holds no '<' (the parse ends at one), so the most '=' between
// one '<' and the next bounds the first; the '=' after a name "xmlns" or "xmlns:..." bound the
// second. A report, with a handful of '=', costs about one pass of memchr.
bool mayExceedTagBounds(std::string_view document, std::size_t attributes, std::size_t declarations);

// Whether some attribute value of the document may be longer than `bytes` (false: none is): the
// text after each '=' and its opening quote is looked through for the closing quote. A report,
// with a handful of '=', costs about one pass of memchr.
bool mayHoldLongAttributeValue(std::string_view document, std::size_t bytes);

// What the document is refused for, found in its bytes before a parser spends memory on them:
// more than kMaxElementAttributes attributes on one element, more than kMaxNamespaceDeclarations
// namespace declarations in scope at once (both as the parse would refuse it), or an attribute
// value of more than kMaxAttributeValueBytes bytes (one without its closing quote runs to the
// document's end). The tags are read as the parser reads them (comments, processing
// instructions, CDATA sections and the document type declaration passed over, quoted values
// skipped; a start tag opens an element, an empty-element tag does not, an end tag closes one);
// nothing when the document stays within the bounds, or when its bytes do not spell its markup
// in ASCII (its parse still refuses it for the first two).
std::optional<std::string> tagBoundsRefusal(std::string_view document);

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
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool, const bool) override {
    }
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const) override {}
};

}  // namespace mirt::xml
