#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace mirt::app {
namespace embedded {

// One node of the element path table, in pre-order: its children follow it.
struct PathTableNode {
    std::string_view xmlPath;
    std::string_view attribute;
    bool hasXmlPath = false;
    bool hasAttribute = false;
    bool hasMapping = false;
    std::uint32_t children = 0;  // direct children, when hasMapping
};

// The embedded "application.yaml" taken apart at build time (tools/settings-table): the
// document without its "xml" block, and that block's element path table as read from it.
struct PrebuiltSettings {
    std::string_view withoutPathTable;
    bool hasMapping = false;  // xml.mapping
    std::uint32_t roots = 0;  // nodes of xml.mapping itself
    std::span<const PathTableNode> nodes;
    bool hasCollections = false;  // xml.collections
    std::span<const std::string_view> collections;
};

// Empty when the document could not be taken apart so that both halves read as the whole does.
std::optional<PrebuiltSettings> prebuiltSettings();

}  // namespace embedded
}  // namespace mirt::app
