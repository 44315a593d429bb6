/*
 * Holds the key paths as a tree, whose edges lead from a parent node and an element name to a
 * child node, and beside it the names of repeated items with the parents they repeat under. The
 * constructor fills both. A reader then descends one element at a time through child, starting
 * from kNoNode, without building or splitting a path.
 */
#include "xml/metadata/ElementPathTable.h"

#include <algorithm>
#include <map>

namespace xml::metadata {

namespace {

// Empty segments vanish, so "/a//b/" and "a/b" both give a, b.
std::vector<std::string> splitKey(std::string_view key) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < key.size()) {
        if (key[i] == '/') {
            ++i;
            continue;
        }
        std::size_t j = key.find('/', i);
        if (j == std::string_view::npos) j = key.size();
        parts.emplace_back(key.substr(i, j - i));
        i = j;
    }
    return parts;
}

}  // namespace

ElementPathTable::ElementPathTable(const std::unordered_map<std::string, std::string>& mapping,
                                   const std::vector<std::string>& collections) {
    // Shorter keys first, so every prefix exists before its extensions; keys are ordered for
    // stable node numbers.
    std::map<std::pair<std::size_t, std::string>, const std::string*> ordered;
    for (const auto& [key, attribute] : mapping) ordered.emplace(std::pair{key.size(), key}, &attribute);
    for (const auto& [sizeKey, attribute] : ordered) {
        const std::vector<std::string> parts = splitKey(sizeKey.second);
        if (parts.empty()) continue;
        std::int32_t node = kNoNode;
        for (const std::string& part : parts) {
            // The new edge takes the index that the push_back below fills, so the two must stay
            // together. For keys "a" and "a/b", the second reuses node 0 and adds node 1.
            auto [it, inserted] = edges_.try_emplace({node, part}, static_cast<std::int32_t>(nodes_.size()));
            if (inserted) nodes_.push_back({});
            node = it->second;
        }
        Node& n = nodes_[static_cast<std::size_t>(node)];
        // An empty attribute name still leaves the node a key, only without an attribute.
        n.attribute = attribute->empty() ? std::nullopt : std::optional{common::text::InternedString(*attribute)};
        n.key = true;
    }
    for (const std::string& entry : collections) {
        std::string_view rest = entry;
        if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        std::vector<std::string> parts;
        std::size_t i = 0;
        while (i <= rest.size()) {
            std::size_t j = rest.find('/', i);
            if (j == std::string_view::npos) j = rest.size();
            parts.emplace_back(rest.substr(i, j - i));
            i = j + 1;
        }
        while (!parts.empty() && parts.back().empty()) parts.pop_back();
        if (parts.empty()) continue;
        // The last segment is the item's name: "items/item" makes item repeat under items, while
        // "item" alone names no parent.
        auto [it, inserted] = collections_.try_emplace(parts.back());
        if (parts.size() >= 2) it->second.push_back(parts.front());
        else if (!inserted) it->second.clear();
    }
}

std::int32_t ElementPathTable::child(std::int32_t parent, std::string_view localName) const {
    // Kept per thread so that lookups reuse the string's capacity, and concurrent calls do not
    // share it.
    thread_local std::pair<std::int32_t, std::string> probe;
    probe.first = parent;
    probe.second.assign(localName);
    auto it = edges_.find(probe);
    if (it == edges_.end()) return kNoNode;
    return it->second;
}

bool ElementPathTable::isRepeatedItem(std::string_view name, std::string_view parentName) const {
    auto it = collections_.find(std::string(name));
    if (it == collections_.end()) return false;
    // An empty parent list matches under any parent.
    return it->second.empty() ||
           std::find(it->second.begin(), it->second.end(), parentName) != it->second.end();
}

// Counts distinct first segments: keys "a/b", "a/c" and "d" give 2.
std::size_t ElementPathTable::rootCount() const {
    std::size_t n = 0;
    for (const auto& [edge, node] : edges_)
        if (edge.first == kNoNode) ++n;
    return n;
}

}  // namespace xml::metadata
