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

// The bytes of one name: an element's (in its start or end tag), an attribute's, an entity's that
// a reference gives, a processing instruction's target and any in the document type declaration;
// a namespace prefix is a part of an element's or an attribute's name. Xerces-C holds a name many
// times over as it reads it (in buffers it doubles, in UTF-16, in its tables of names), so that a
// name past this bound would cost many times the file; no name of the six formats comes near a
// hundred characters.
inline constexpr std::size_t kMaxNameBytes = 65536;

// The bytes of a processing instruction after its target, which Xerces-C holds whole in UTF-16
// before any handler sees it, at some five times its bytes: this costs a few megabytes at most.
// A report's instructions, if any, name a form and its version in a few dozen bytes.
inline constexpr std::size_t kMaxInstructionBytes = 1048576;

// The bytes of one quoted literal of the document type declaration (a system or public
// identifier, an entity's or a default attribute value), which Xerces-C holds whole. A report
// has no document type declaration at all.
inline constexpr std::size_t kMaxDocumentTypeLiteralBytes = 65536;

// Distinct namespace names (URIs) one document declares, as it spells them, and distinct
// prefixes it declares them for (the default namespace one of them), and their bytes together:
// Xerces-C keeps each until the end of the parse, at some 150 to 230 bytes beside its own and
// at up to five times its bytes, so that such declarations on elements side by side cost four to
// eleven times the file. Within these bounds that stays below some 70 MB. A report declares a
// dozen or two of a few dozen bytes, the same again on every element that declares them again.
inline constexpr std::size_t kMaxNamespaceNames = 100000;
inline constexpr std::size_t kMaxNamespacePrefixes = 100000;
inline constexpr std::size_t kMaxNamespaceBytes = 8388608;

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

// Whether the document may hold a name longer than `bytes` (false: none is): a run of more than
// `bytes` bytes that a name may be spelt with (ASCII letters and digits, '.', '-', '_', ':' and
// every byte of a character beyond ASCII). Such a run holds a byte at every `bytes`-th offset, so
// only the runs through those are looked at, a few hundred bytes for a report.
bool mayHoldLongName(std::string_view document, std::size_t bytes);

// Whether the document may hold a processing instruction of more than `bytes` bytes between its
// "<?" and its "?>" (one without its end runs to the document's end) or a document type
// declaration (false: neither): a look at every '?' and every '!', a report's handful.
bool mayHoldLongDeclaration(std::string_view document, std::size_t bytes);

// What the document is refused for, found in its bytes before a parser spends memory on them:
// more than kMaxElementAttributes attributes on one element, more than kMaxNamespaceDeclarations
// namespace declarations in scope at once (both as the parse would refuse it), an attribute
// value of more than kMaxAttributeValueBytes bytes (one without its closing quote runs to the
// document's end), a name of more than kMaxNameBytes bytes in a tag, a reference, a processing
// instruction's target or the document type declaration, a processing instruction of more than
// kMaxInstructionBytes bytes after its target, a quoted literal of the document type declaration
// of more than kMaxDocumentTypeLiteralBytes bytes (both run to the document's end without their
// end), more than kMaxNamespaceNames distinct namespace names, more than kMaxNamespacePrefixes
// distinct prefixes declared or more than kMaxNamespaceBytes bytes of both. The tags are read as the parser
// reads them (comments and CDATA sections passed over, processing instructions and the document
// type declaration read to their end, quoted values skipped; a start tag opens an element, an
// empty-element tag does not, an end tag closes one), and the text between them for its
// references; nothing when the document stays within the bounds, or when its bytes do not spell
// its markup in ASCII (its parse still refuses it for the first two).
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
