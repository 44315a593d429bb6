#pragma once

#include "xml/Markup.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bounds of the parsers (XmlInputSafety.h), checked on a document's bytes before a parser
// spends memory on them, through the one reader of markup (Markup.h).
namespace mirt::xml {

// Whether one start tag of the text may hold more than `attributes` attributes, or the text more
// than `declarations` namespace declarations (false: neither can, nor can more be in scope at
// once). Each attribute takes an '=' and a tag holds no '<' (the parse ends at one), so the most
// '=' between one '<' and the next bounds the first; the '=' after a name "xmlns" or "xmlns:..."
// bound the second. A report, with a handful of '=', costs about one pass of memchr.
bool mayExceedTagBounds(std::string_view text, std::size_t attributes, std::size_t declarations,
                        const MarkupSyntax& syntax = MarkupSyntax());

// Whether some attribute value of the text may be longer than `bytes` (false: none is): the text
// after each '=', white space and its opening quote is looked through for the closing quote. A
// report, with a handful of '=', costs about one pass of memchr.
bool mayHoldLongAttributeValue(std::string_view text, std::size_t bytes, const MarkupSyntax& syntax = MarkupSyntax());

// Whether the text may hold a name longer than `bytes` (false: none is): a run of more than
// `bytes` bytes that a name may be spelt with in the syntax's version (isNameByteAt). Such a run
// holds a byte at every `bytes`-th offset, so only the runs through those are looked at, a few
// hundred bytes for a report.
bool mayHoldLongName(std::string_view text, std::size_t bytes, const MarkupSyntax& syntax = MarkupSyntax());

// Whether the text may hold a processing instruction of more than `bytes` bytes between its "<?"
// and its "?>" (false: none does; one without its end runs to the text's end): a look at every
// '?', a report's handful.
bool mayHoldLongInstruction(std::string_view text, std::size_t bytes);

// Whether the document declares more than kMaxPrefixesOfTwoParses distinct namespace prefixes, or
// may: a look at every "xmlns:", in a tag or not, and the name bytes after it.
bool declaresManyPrefixes(std::string_view document);

// What the document is refused for before a parser spends memory on it. First what the gate
// refuses (readingOf): a document whose markup the reader of bytes would not read as the parser
// does, or that declares a document type. Then, its markup read as the parser reads it (comments
// and CDATA sections passed over, processing instructions read to their end, quoted values
// skipped; a start tag opens an element, an empty-element tag does not, an end tag closes one; no
// parse reads past a declaration), and the text between tags for its references: more than
// kMaxElementAttributes attributes on one element, more than kMaxNamespaceDeclarations namespace
// declarations in scope at once (both as the parse would refuse it), an attribute value of more
// than kMaxAttributeValueBytes bytes (one without its closing quote runs to the document's end), a
// name of more than kMaxNameBytes bytes in a tag, a reference or a processing instruction's
// target, a processing instruction of more than kMaxInstructionBytes bytes after its target (one
// without its end runs to the document's end), more distinct namespace names, more distinct
// prefixes declared or more bytes of both than the bounds of the document's size allow
// (namespaceNamesBound, namespacePrefixesBound, namespaceBytesBound). Nothing when the document
// stays within the bounds.
std::optional<std::string> tagBoundsRefusal(std::string_view document);

}  // namespace mirt::xml
