#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// How a document's bytes spell its markup, as the readers of its bytes before a parse find it.
namespace mirt::xml {

inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Past the first `close` at or after `from`, or npos.
std::size_t past(std::string_view document, std::size_t from, std::string_view close);

// The stretches of a document type declaration read as a whole.
enum class DocumentTypePart { Literal, Comment, Instruction };

// Told of each such stretch, [from, to) between its quotes, its "<!--" and "-->" or its "<?" and
// "?>" (to the document's end where it has no end), in the order they stand.
using DocumentTypeParts = std::function<void(DocumentTypePart, std::size_t from, std::size_t to)>;

// Past the end of the document type declaration whose "<!" ends before `from`, or npos: its
// quoted literals, and the comments and processing instructions of its internal subset, passed
// over (and told to `parts`).
std::size_t pastDocumentType(std::string_view document, std::size_t from, const DocumentTypeParts& parts = {});

// Past the tag whose name begins at `from`: past its '>', or at a '<' that ends it sooner (the
// parse ends there), its quoted values passed over; npos at the document's end.
std::size_t pastTag(std::string_view document, std::size_t from);

// Past the first start tag of a document that spells its markup in ASCII (pastTag), or npos: the
// comments, processing instructions and document type declaration before it passed over.
std::size_t pastFirstStartTag(std::string_view document);

// The XML declaration that opens the text, or nothing when it has none.
std::optional<std::string_view> declarationOf(std::string_view text);

// The value the XML declaration at the start of `text` gives the pseudo-attribute `which`
// ("encoding", "version"): empty when it gives none; nothing when it is not plainly formed (the
// parser then reads the bytes and judges the declaration itself).
std::optional<std::string_view> declared(std::string_view text, std::string_view which);

// Whether the text declares XML 1.1, whose line ends the parser counts otherwise.
bool declaresXml11(std::string_view text);

}  // namespace mirt::xml
