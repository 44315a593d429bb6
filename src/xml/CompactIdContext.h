#pragma once

// The IDs a schema check meets (the objects of a signature, their manifests and properties carry
// them) and the references to them, filed in a set of texts (values::TextSet), a few bytes beside
// each text, where Xerces-C keeps an entry, a copy of the value and an element of a bucket for
// each, many times the text.

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReaderImpl;
XERCES_CPP_NAMESPACE_END

namespace mirt::xml {

// A reference to an ID not declared yet is filed, counted at the most the set holds for it
// (values::TextSet::mostBytesOf: two bytes a unit of its name and some more), where the document
// spent a byte a character and a blank (in a list of type IDREFS, which only xsi:type reaches in a
// signature's open content: no element or attribute of the six formats or of the signature is of
// it), beside the text that the parser holds whole: without a bound, a file of nothing but such
// references would cost several times its size. They may take as many bytes as the document and
// this many more, counted so.
inline constexpr std::size_t kReferencesAheadSlack = std::size_t{32} << 20;

// The bytes such references may take in a document of `documentBytes`.
inline std::size_t referencesAheadBound(std::size_t documentBytes) { return documentBytes + kReferencesAheadSlack; }

// The reason a document is refused for them.
std::string tooManyReferencesAhead(std::size_t bound);

// Has the schema check of `reader` file the IDs and references it meets compactly, with the same
// findings: an ID declared twice is said where the second stands, the references to IDs never
// declared at the document's end, in the order of their names. A parse whose references to IDs
// not declared yet outgrow referencesAheadBound(documentBytes) is refused (InputRefusal).
void fileIdsCompactly(xercesc::SAX2XMLReaderImpl& reader, std::size_t documentBytes);

}  // namespace mirt::xml
