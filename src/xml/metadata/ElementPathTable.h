#pragma once

#include "common/text/InternedString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace xml::metadata {

// The element path table compiled for the walk: a tree of local names from the roots down
// (one node per full path key) and the repeated-block index of the collections entries.
class ElementPathTable {
public:
    static constexpr std::int32_t kNoNode = -1;

    // mapping: full path key -> attribute name (empty: the key has no attribute name);
    // collections: entries such as "СЗВ/ЗЛ", "/ОснованиеДНП/ОУТ", "КодВФ".
    ElementPathTable(const std::unordered_map<std::string, std::string>& mapping,
                     const std::vector<std::string>& collections);

    // The node of a child element under a node (kNoNode for the document root's parent).
    std::int32_t child(std::int32_t parent, std::string_view localName) const;
    const std::optional<common::text::InternedString>& attribute(std::int32_t node) const {
        return nodes_[static_cast<std::size_t>(node)].attribute;
    }
    // Whether the node's path is a key of the table (with or without attribute name).
    bool isKey(std::int32_t node) const { return node != kNoNode && nodes_[static_cast<std::size_t>(node)].key; }
    // Whether an element named `name` under a parent named `parentName` is a repeated item.
    bool isRepeatedItem(std::string_view name, std::string_view parentName) const;

    std::size_t nodeCount() const { return nodes_.size(); }
    std::size_t rootCount() const;

private:
    struct Node {
        std::optional<common::text::InternedString> attribute;
        bool key = false;
    };
    struct EdgeHash {
        std::size_t operator()(const std::pair<std::int32_t, std::string>& e) const {
            return std::hash<std::string>{}(e.second) * 31 + static_cast<std::size_t>(e.first + 1);
        }
    };
    std::vector<Node> nodes_;
    std::unordered_map<std::pair<std::int32_t, std::string>, std::int32_t, EdgeHash> edges_;
    // element name -> parent names (empty: under any parent)
    std::unordered_map<std::string, std::vector<std::string>> collections_;
};

}  // namespace xml::metadata
