#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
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

// The bytes of the document type declaration outside its comments and processing instructions,
// and the declarations of its internal subset: of elements (with the names of their content
// models), attributes and notations. Xerces-C keeps a declaration for each element, attribute and
// notation they name, in tables that never grow, and looks through them at each start tag (the
// attributes declared for an element at each start tag of that element); some thousands would
// cost time growing with their square. A report has no document type declaration.
inline constexpr std::size_t kMaxDocumentTypeBytes = 262144;
inline constexpr std::size_t kMaxDocumentTypeDeclarations = 1024;
// The attributes a document type declares for one element, which Xerces-C looks through at each of
// its start tags, however short: no element of the six formats has more than three attributes.
inline constexpr std::size_t kMaxDeclaredAttributes = 16;

// Distinct names of elements in one parse of a document, as written, with their namespace. Xerces-C
// keeps a declaration for each, in tables that never grow and that file all of one name in one
// slot, and looks through them at each start tag: some thousands would cost time growing with their
// square, and each costs it some hundred bytes. A report's elements have a few hundred names.
inline constexpr std::size_t kMaxElementNames = 1024;

// The end of a parse that the input's safety refuses (a bound of the parse, a declaration or an
// outside resource no report may have, a document the gate refuses): its message says why.
class InputRefusal final : public xercesc::SAXException {
public:
    using SAXException::SAXException;
};

// Such a refusal past the parse, for whoever tells it apart from a document that breaks its schema:
// every parse of a document refuses it alike, whichever scanner reads it.
class InputRefusedException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A resolver that refuses every entity, DTD or schema a document names; the refusal fails the parse.
xercesc::XMLEntityResolver& refusingEntityResolver();

// The settings every parser of a report gets: no external DTD, entity or schema is opened
// (a reference to one fails the parse), schema locations in the document are not followed,
// declared-entity expansions are bounded, an entity declaration and an attribute declaration with
// a default or fixed value fail the parse (so a document type adds no attribute), and so do an
// element nested deeper than kMaxElementDepth, an element that gives more than
// kMaxElementAttributes attributes, an element with more than kMaxNamespaceDeclarations
// namespace declarations in scope, elements of more than kMaxElementNames distinct names,
// more than kMaxDocumentTypeDeclarations declarations in the document type and more than
// kMaxDeclaredAttributes attributes declared for one element.
// What the bounds of one parser's parses count: it must outlive them.
class InputSafety {
public:
    virtual ~InputSafety() = default;
};
[[nodiscard]] std::unique_ptr<InputSafety> applyInputSafety(xercesc::SAX2XMLReaderImpl& reader);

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
