#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace mirt::xml {

// The root element of a document: its local name and its namespace URI (empty for none), as UTF-8.
struct RootElement {
    std::string localName;
    std::string namespaceUri;
    bool operator==(const RootElement&) const = default;
};

// The bytes of a file looked through for its root's start tag: a protocol's stands at its start.
inline constexpr std::size_t kRootLookBytes = std::size_t{1} << 20;

// What a look at an open file finds of its root element (lookForRoot).
struct RootLook {
    std::optional<RootElement> root;
    // No root was found, and the file goes on past the kRootLookBytes read, which hold no fault
    // before their end: its root may stand further in.
    bool beyondTheLook = false;
    // A document type declaration stands before the root, passed over from its bytes: the root is
    // the file's, though a parse of the file, which refuses one, reads none.
    bool pastDocumentType = false;
};

// Reads an open file from where it stands up to the start tag of its root element, as the input
// of every report parse reads it (its gate, bounds and settings), and answers that element; what
// follows the start tag is not read. A root written plainly (plainRootTag) is read from its bytes,
// any other by a parser. A document type declaration before it is passed over from its bytes, never
// parsed, and said (pastDocumentType). No root where the file cannot be read, is no well-formed XML up
// to there, has no start tag in its first kRootLookBytes or is refused as a report would be. Throws
// std::bad_alloc where memory runs out.
RootLook lookForRoot(std::FILE* file);

// The root lookForRoot finds in the file at the path, as a parse of it reads it: none past a
// document type; absent too where it cannot be opened or is no regular file (a pipe, a device:
// never waited on).
std::optional<RootElement> readRootElement(const std::filesystem::path& file);

}  // namespace mirt::xml
