#pragma once

#include "values/InternedString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mirt::report {

// The element path table compiled for the walk: a tree of local names from the roots down,
// one node per full path key, each node knowing its interned name and attribute name, its
// children, and whether it is a repeated item (from the collections entries and its parent's
// name). Every prefix of a key is a key, so the walk never looks below an element outside it.
class ElementPathTable {
public:
    static constexpr std::int32_t kNoNode = -1;

    struct Node {
        values::InternedString name;
        values::InternedString step;  // "/" + name, the node's step of an indexed path
        std::u16string name16;
        std::optional<values::InternedString> attribute;
        bool key = false;       // the path is a key of the table (with or without attribute name)
        bool repeated = false;  // a repeated item under its parent
        std::vector<std::int32_t> children;
        // places in children by name: a hash table of size a power of two, -1 for none
        std::vector<std::int32_t> childSlots;
    };

    // mapping: full path key -> attribute name (empty: the key has no attribute name);
    // collections: entries such as "СЗВ/ЗЛ", "/ОснованиеДНП/ОУТ", "КодВФ".
    ElementPathTable(const std::unordered_map<std::string, std::string>& mapping,
                     const std::vector<std::string>& collections);

    // The node of a child element under a node (kNoNode as parent: the document root).
    std::int32_t child(std::int32_t parent, std::u16string_view localName) const;
    // The same, found by a hash of the name; `hint` becomes the place of the child found.
    std::int32_t child(std::int32_t parent, std::u16string_view localName, std::size_t& hint) const;
    std::int32_t child(std::int32_t parent, std::string_view localName) const;
    const Node& node(std::int32_t id) const { return nodes_[static_cast<std::size_t>(id)]; }
    bool isKey(std::int32_t id) const { return id != kNoNode && node(id).key; }
    const std::optional<values::InternedString>& attribute(std::int32_t id) const { return node(id).attribute; }

    // Whether an element named `name` under a parent named `parentName` is a repeated item.
    bool isRepeatedItem(std::string_view name, std::string_view parentName) const;

    std::size_t nodeCount() const { return nodes_.size(); }
    std::size_t rootCount() const { return roots_.size(); }

private:
    std::vector<Node> nodes_;
    std::vector<std::int32_t> roots_;
    std::vector<std::int32_t> rootSlots_;  // places in roots_ by name, as Node::childSlots
    // element name -> parent names (empty: under any parent); found by a name's view
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>> collections_;
};

}  // namespace mirt::report
