/*
 * Compiles path keys into a tree of nodes and answers child lookups on it. The constructor first
 * reads the collection entries, because marking a node as repeated depends on them, then adds the
 * keys step by step, and last builds a hash table of children for each node. Nodes refer to each
 * other by index into one vector, so growth of that vector does not break the links. Walk lookups
 * go through the hash tables, while construction uses the plain scan over the children.
 */
#include "report/ElementPathTable.h"

#include "values/NameKey.h"
#include "xml/XercesText.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace mirt::report {

namespace {

// the steps of a key, into `parts` (cleared first)
void splitKey(std::string_view key, std::vector<std::string_view>& parts) {
    // Empty steps are dropped, so "/A//B/" gives "A" and "B". The parts are views into the key,
    // which must stay alive while they are used.
    parts.clear();
    std::size_t i = 0;
    while (i < key.size()) {
        if (key[i] == '/') {
            ++i;
            continue;
        }
        std::size_t j = key.find('/', i);
        if (j == std::string_view::npos) j = key.size();
        parts.push_back(key.substr(i, j - i));
        i = j;
    }
}

// What a node of a name is given, made once for each distinct name of the table: most names stand
// under many parents.
struct NameForms {
    values::InternedString name;
    values::InternedString step;
    std::u16string name16;
};

}  // namespace

ElementPathTable::ElementPathTable(const std::unordered_map<std::string, std::string>& mapping,
                                   const std::vector<std::string>& collections) {
    for (const std::string& entry : collections) {
        std::string_view rest = entry;
        if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        std::vector<std::string> parts;
        std::size_t i = 0;
        // The bound is inclusive so that a trailing slash yields a final empty part; such parts
        // are popped below. "/СЗВ/ЗЛ" loses its leading slash and gives "СЗВ" and "ЗЛ".
        while (i <= rest.size()) {
            std::size_t j = rest.find('/', i);
            if (j == std::string_view::npos) j = rest.size();
            parts.emplace_back(rest.substr(i, j - i));
            i = j + 1;
        }
        while (!parts.empty() && parts.back().empty()) parts.pop_back();
        if (parts.empty()) continue;
        // The last step names the item and the first one its parent; steps between them are not
        // used. An entry of one step leaves the parent list empty, which isRepeatedItem takes as
        // any parent, and clears parents gathered from earlier entries.
        auto [it, inserted] = collections_.try_emplace(parts.back());
        if (parts.size() >= 2)
            it->second.push_back(parts.front());
        else if (!inserted)
            it->second.clear();
    }
    // Keys in a fixed order (shorter first, so a prefix exists before its extensions) for stable
    // node numbers.
    std::vector<std::pair<std::string_view, const std::string*>> ordered;
    // Holds views and pointers into mapping, which is not changed while they are in use.
    ordered.reserve(mapping.size());
    for (const auto& [key, attribute] : mapping) ordered.emplace_back(key, &attribute);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
    });
    nodes_.reserve(ordered.size());
    std::unordered_map<std::string_view, NameForms> forms;
    // Returning a reference is sound because growth of an unordered_map does not move its
    // elements. The keys are views into the mapping's strings.
    auto formsOf = [&forms](std::string_view part) -> const NameForms& {
        auto [it, fresh] = forms.try_emplace(part);
        if (fresh) {
            std::string step = "/";
            step += part;
            it->second = {values::InternedString(part), values::InternedString(step), ::mirt::xml::fromUtf8(part)};
        }
        return it->second;
    };
    std::vector<std::string_view> parts;
    for (const auto& [key, attribute] : ordered) {
        splitKey(key, parts);
        if (parts.empty()) continue;
        std::int32_t parent = kNoNode;
        for (const std::string_view part : parts) {
            // The string_view overload scans the children directly; the hash slots that the other
            // overloads need do not exist yet.
            std::int32_t next = child(parent, part);
            if (next == kNoNode) {
                next = static_cast<std::int32_t>(nodes_.size());
                const NameForms& f = formsOf(part);
                // A missing prefix gets a node too, with key left false until a mapping entry
                // names that exact path.
                Node n;
                n.name = f.name;
                n.step = f.step;
                n.name16 = f.name16;
                n.repeated = parent != kNoNode && isRepeatedItem(part, nodes_[static_cast<std::size_t>(parent)].name);
                // push_back may move the nodes, so the parent is fetched by index again afterwards
                // to link the new child.
                nodes_.push_back(std::move(n));
                (parent == kNoNode ? roots_ : nodes_[static_cast<std::size_t>(parent)].children).push_back(next);
            }
            parent = next;
        }
        // Keys that split into the same steps share one node, and the one sorted later sets the
        // attribute: "/A/B" is longer than "A/B" and so overrides it.
        Node& n = nodes_[static_cast<std::size_t>(parent)];
        n.attribute = attribute->empty() ? std::nullopt : std::optional{values::InternedString(*attribute)};
        n.key = true;
    }
    auto slots = [this](const std::vector<std::int32_t>& children) {
        // The size is a power of two, so a mask replaces the modulo, and at least twice the number
        // of children, so a free slot always remains to end a probe. Three children give 8 slots,
        // none give 4.
        std::size_t size = 4;
        while (size < children.size() * 2) size *= 2;
        std::vector<std::int32_t> table(size, kNoNode);
        for (std::size_t place = 0; place < children.size(); ++place) {
            // A taken slot sends the child on to the next one, wrapping at the end. Lookup has to
            // use the same nameKey and the same stepping to find it again.
            std::size_t at = values::nameKey(node(children[place]).name16) & (size - 1);
            while (table[at] != kNoNode) at = (at + 1) & (size - 1);
            table[at] = static_cast<std::int32_t>(place);
        }
        return table;
    };
    rootSlots_ = slots(roots_);
    // Done once the tree is complete: a child added later would be missing from its parent's
    // slots.
    for (Node& n : nodes_) n.childSlots = slots(n.children);
}

namespace {

// char_traits<char16_t>::compare is a loop
bool same(const std::u16string& a, std::u16string_view b) {
    const std::size_t n = b.size();
    if (a.size() != n) return false;
    // Must come before the comparison of the ends, where n - 1 would wrap for an empty name.
    if (n == 0) return true;
    // names of one parent mostly differ at an end: looked at before the whole
    return a[0] == b[0] && a[n - 1] == b[n - 1] && std::memcmp(a.data(), b.data(), n * sizeof(char16_t)) == 0;
}

}  // namespace

std::int32_t ElementPathTable::child(std::int32_t parent, std::u16string_view localName) const {
    std::size_t hint = 0;
    return child(parent, localName, hint);
}

std::int32_t ElementPathTable::child(std::int32_t parent, std::u16string_view localName, std::size_t& hint) const {
    // the names of one node's children are distinct: the one that matches is the child
    const std::vector<std::int32_t>& candidates = parent == kNoNode ? roots_ : node(parent).children;
    const std::vector<std::int32_t>& slots = parent == kNoNode ? rootSlots_ : node(parent).childSlots;
    if (candidates.empty()) return kNoNode;
    const std::size_t mask = slots.size() - 1;
    // Follows the probe sequence used when the slots were filled. An empty slot proves the name
    // absent, and the names are compared in full because different names can share a slot.
    for (std::size_t at = values::nameKey(localName) & mask;; at = (at + 1) & mask) {
        const std::int32_t place = slots[at];
        if (place == kNoNode) return kNoNode;
        const std::int32_t c = candidates[static_cast<std::size_t>(place)];
        if (same(node(c).name16, localName)) {
            // Written only on a match; after a miss the caller's hint keeps its old value.
            hint = static_cast<std::size_t>(place);
            return c;
        }
    }
}

std::int32_t ElementPathTable::child(std::int32_t parent, std::string_view localName) const {
    const std::vector<std::int32_t>& candidates = parent == kNoNode ? roots_ : node(parent).children;
    for (std::int32_t c : candidates)
        if (node(c).name == localName) return c;
    return kNoNode;
}

bool ElementPathTable::isRepeatedItem(std::string_view name, std::string_view parentName) const {
    auto it = collections_.find(name);
    if (it == collections_.end()) return false;
    return it->second.empty() || std::find(it->second.begin(), it->second.end(), parentName) != it->second.end();
}

}  // namespace mirt::report
