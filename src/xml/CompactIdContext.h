#pragma once

// The IDs a schema check meets (the objects of a signature, their manifests and properties carry
// them), filed in a set of texts (values::TextSet), a few bytes beside each text. Xerces-C keeps an
// entry, a copy of the value and an element of a bucket for each, so that a report of 2,000,000
// objects with IDs (52 MB) peaked at 293 MiB, now at 151 MiB. A reference to an ID not declared yet
// goes on into the parser's own table, which its check at the document's end reads.

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReaderImpl;
XERCES_CPP_NAMESPACE_END

namespace mirt::xml {

// Has the schema check of `reader` file the IDs it meets compactly, with the same findings: an ID
// declared twice is said where the second stands, a reference to one never declared at the
// document's end.
void fileIdsCompactly(xercesc::SAX2XMLReaderImpl& reader);

}  // namespace mirt::xml
