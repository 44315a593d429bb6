#pragma once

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

// Reads a file up to the start tag of its root element, with the safety settings of every report
// parse, and answers that element; what follows the start tag is not read. Absent when the file
// cannot be read, is no regular file (a pipe, a device: never waited on) or is no well-formed XML
// up to there. Xerces must be running.
std::optional<RootElement> readRootElement(const std::filesystem::path& file);

}  // namespace mirt::xml
