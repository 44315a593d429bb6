#pragma once

#include <cstddef>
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

// Reads a file up to the start tag of its root element, through the input of every report parse
// (its gate, bounds and settings), and answers that element; what follows the start tag is not
// read. Absent when the file cannot be read, is no regular file (a pipe, a device: never waited
// on), is no well-formed XML up to there, has no start tag in its first kRootLookBytes or is
// refused as a report would be. Xerces must be running.
std::optional<RootElement> readRootElement(const std::filesystem::path& file);

}  // namespace mirt::xml
