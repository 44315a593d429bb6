#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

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

// The characters (code points) other than white space of one element's text that the schema
// check takes as a number (xs:decimal, the integers, xs:float, xs:double), a duration, a date or a
// time, a URI, a qualified name, a notation, an ID or a reference to one, and of one item of a
// list of such a type. Xerces-C copies such a text twice or three times over before it checks it,
// and takes the digits of a number apart in time growing with their square. None of the six
// formats nor a signature has such a value of more than a few dozen characters; a text the schema
// check takes as text (a string, a name, a boolean, a base64 or hexadecimal value) has no such
// bound.
inline constexpr std::size_t kMaxTypedValueCharacters = 4096;

// The bytes of one name: an element's (in its start or end tag), an attribute's, an entity's that
// a reference gives, a processing instruction's target and any in the document type declaration;
// a namespace prefix is a part of an element's or an attribute's name. Xerces-C holds a name many
// times over as it reads it (in buffers it doubles, in UTF-16, in its tables of names), so that a
// name past this bound would cost many times the file; no name of the six formats comes near a
// hundred characters.
inline constexpr std::size_t kMaxNameBytes = 65536;

// The bytes of a processing instruction after its target, which Xerces-C holds whole in UTF-16
// before any handler sees it, several times over: within this bound that costs a few megabytes.
// A report's instructions, if any, name a form and its version in a few dozen bytes.
inline constexpr std::size_t kMaxInstructionBytes = 1048576;

// Distinct namespace names (URIs) one document declares, as it spells them, and distinct
// prefixes it declares them for (the default namespace one of them), and their bytes together:
// Xerces-C keeps each until the end of the parse, at many times its bytes and more beside them,
// which a file of nothing but such declarations on elements side by side pays for with a few
// dozen bytes each. So each bound is a count that any document may reach (a parser's memory of
// some megabytes), and one more for every so many bytes of the document: a report that declares
// fresh prefixes on every person, as streaming writers do, stays within them however large it
// is, and what the parser keeps of the worst document within them stays about its own size. A report declares a dozen or two
// names and prefixes of a few dozen bytes, the same again on every element that declares them
// again.
inline constexpr std::size_t kMaxNamespaceNames = 100000;
inline constexpr std::size_t kMaxNamespacePrefixes = 100000;
inline constexpr std::size_t kMaxNamespaceBytes = 8388608;
inline constexpr std::size_t kDocumentBytesPerNamespaceName = 256;  // and per prefix
inline constexpr std::size_t kDocumentBytesPerNamespaceByte = 8;

// The bounds of a document of `bytes` bytes: the counts above and what its size adds.
constexpr std::size_t namespaceNamesBound(std::size_t bytes) {
    return kMaxNamespaceNames + bytes / kDocumentBytesPerNamespaceName;
}
constexpr std::size_t namespacePrefixesBound(std::size_t bytes) {
    return kMaxNamespacePrefixes + bytes / kDocumentBytesPerNamespaceName;
}
constexpr std::size_t namespaceBytesBound(std::size_t bytes) {
    return kMaxNamespaceBytes + bytes / kDocumentBytesPerNamespaceByte;
}

// Distinct names of elements in one document: a local name with its namespace, whatever prefix
// it is written with. A parse of the schema check keeps a declaration for each name the schema
// does not declare in a table of 29 slots that never grows, looked through at each start tag: some
// thousands would cost time growing with their square. A report's elements have a few hundred
// names.
inline constexpr std::size_t kMaxElementNames = 1024;

// Distinct prefixes a document may declare and be read by two parses side by side: a parse
// without the schema keeps a declaration for every name as written, prefix and all, so that a document declaring a fresh prefix on every element it writes is read by
// the schema check's parse alone, which keeps a declaration for every local name in its namespace.
inline constexpr std::size_t kMaxPrefixesOfTwoParses = 64;

// The reasons of the bounds, alike from the bytes and from a parse; those of the namespaces name
// the bound of the document's size.
std::string tooManyAttributes();
std::string tooManyDeclarations();
std::string tooLongValue();
std::string tooLongName();
std::string tooLongInstruction();
// of a value of the built-in type `type` (its local name), which is an item of a list where `item`
std::string tooLongTypedValue(std::string_view type, bool item);
std::string tooManyNamespaceNames(std::size_t bound);
std::string tooManyNamespacePrefixes(std::size_t bound);
std::string tooMuchNamespaceText(std::size_t bound);

// Whether an attribute of this name declares a namespace: "xmlns", or "xmlns:" and a prefix.
template <class Char>
bool declaresNamespace(std::basic_string_view<Char> name) {
    constexpr Char xmlns[] = {'x', 'm', 'l', 'n', 's'};
    return name.starts_with(std::basic_string_view<Char>(xmlns, 5)) && (name.size() == 5 || name[5] == Char(':'));
}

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

// What the bounds of one parser's parses count: it must outlive them, and the parser keeps
// nothing of it once it is gone.
class InputSafety {
public:
    virtual ~InputSafety() = default;
};

// The settings every parser of a report gets: no external DTD, entity or schema is opened
// (a reference to one fails the parse), schema locations in the document are not followed,
// declared-entity expansions are bounded, a document type declaration fails the parse (the input
// of a report lets none reach it: ReportInputSource), and so do an element nested deeper than
// kMaxElementDepth, an element that gives more than kMaxElementAttributes attributes, an element
// with more than kMaxNamespaceDeclarations namespace declarations in scope, elements of more
// than kMaxElementNames distinct names and, in a parse that checks a schema, a value longer than
// kMaxTypedValueCharacters where it bounds one.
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
