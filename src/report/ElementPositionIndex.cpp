/*
 * Builds lookup structures over a list of element positions, so that entries can be found by
 * attribute name and position, by id, by parent, or as orphans. The constructor does all the work
 * in order: it groups entries by name and notes ids that differ from the entry's place, then uses
 * those ids to resolve parents and lay out children. Groups and children are ranges into flat
 * arrays of entry numbers. The queries read what was built, and setAggregateId moves the keys to
 * another aggregate.
 */
#include "report/ElementPositionIndex.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

namespace mirt::report {

namespace {

// The address of the interned string stands for the name, so names compare as integers. The number
// has meaning only inside this process, and nameGroup has to form it the same way.
std::int64_t nameValue(const values::PackedOptional<values::InternedString>& name) {
    return name ? static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&name->str()))
                : ElementPositionIndex::ABSENT;
}

}  // namespace

// The fields are folded in one after another, each mixed with the hash so far, so equal values in
// different fields do not simply cancel out.
std::size_t ElementPositionIndex::GroupKeyHash::operator()(const GroupKey& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.aggregateId) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(k.documentType) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(k.value) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

// Entry numbers and offsets are 32-bit throughout, so the list's size has to fit that range.
ElementPositionIndex::ElementPositionIndex(const ElementPositions& positions, std::shared_ptr<const void> owner)
    : list_(positions), owner_(std::move(owner)), count_(positions.size()) {
    const auto count = static_cast<std::uint32_t>(count_);
    const auto& entries = list_.entries_;
    const auto& kinds = list_.kinds_;
    // name groups: a counting pass, then each group sorted by position
    std::vector<std::uint32_t> groupOf(count);
    // positions in a flat copy: the sorts below read them instead of the entries
    std::vector<std::int32_t> positionOf(count);
    std::vector<GroupKey> keys;
    std::vector<std::uint32_t> sizes;
    {
        // the group of an entry follows from its kind: one key per kind
        constexpr std::uint32_t kNoGroup = ElementPositions::kNone;
        std::unordered_map<GroupKey, std::uint32_t, GroupKeyHash> ordinals;
        std::vector<std::uint32_t> groupOfKind(kinds.size(), kNoGroup);
        // each entry read once here: its position, its kind, and its number where it is not its place
        for (std::uint32_t i = 0; i < count; ++i) {
            const ElementPositions::Entry& e = entries[i];
            // An absent position becomes the smallest int32, which places it first in a name
            // group. The child ordering further down recognises this value and moves it last.
            positionOf[i] = e.position ? *e.position : std::numeric_limits<std::int32_t>::min();
            // parent keys: the walk numbers a report's entries from 1 in document order
            if (e.flags & ElementPositions::kWide) {
                // Entry 0 is expected to have id 1, entry 1 id 2, and so on. Only ids that break
                // this pattern are considered for the map; the rest are found by arithmetic in
                // atIdIndex.
                const auto id = list_.idInDocument(i);
                if (id && !(*id == std::int64_t{i} + 1)) {
                    const GroupKey key = idKey(i, *id);
                    // If the entry at the id's natural place already has this key, that entry
                    // stays the owner. Otherwise the first entry in list order wins, since
                    // try_emplace keeps what is there.
                    if (!atIdIndex(key)) otherOwners_.try_emplace(key, i);
                }
            }
            const std::uint32_t kind = e.kind;
            if (kind >= groupOfKind.size()) groupOfKind.resize(kind + std::size_t{1}, kNoGroup);
            // The key is built only for the first entry of a kind. Different kinds may lead to the
            // same key, and ordinals then gives them one shared group.
            if (groupOfKind[kind] == kNoGroup) {
                const GroupKey key = idKey(i, nameValue(list_.attribute(i)));
                auto [it, added] = ordinals.try_emplace(key, static_cast<std::uint32_t>(keys.size()));
                if (added) {
                    keys.push_back(key);
                    sizes.push_back(0);
                }
                groupOfKind[kind] = it->second;
            }
            groupOf[i] = groupOfKind[kind];
            ++sizes[groupOf[i]];
        }
    }
    // Start offsets for a counting sort. Group sizes 3 and 2 give the ranges 0 to 3 and 3 to 5,
    // ends excluded, with next starting at 0 and 3.
    std::vector<std::uint32_t> next(keys.size());
    std::uint32_t offset = 0;
    for (std::size_t g = 0; g < keys.size(); ++g) {
        nameGroups_.emplace(keys[g], Range{offset, offset + sizes[g]});
        next[g] = offset;
        offset += sizes[g];
    }
    byName_.resize(count);
    // Entries are taken in list order, so each group starts out in document order and often needs
    // no sorting.
    for (std::uint32_t i = 0; i < count; ++i) byName_[next[groupOf[i]]++] = i;
    groupOf = {};
    // document order is mostly position order within a group already; the others sorted as
    // (position, entry) pairs: absent first, then document order
    auto byPosition = [&](std::uint32_t a, std::uint32_t b) { return positionOf[a] < positionOf[b]; };
    std::vector<std::pair<std::int32_t, std::uint32_t>> keyed;
    for (const auto& [key, range] : nameGroups_) {
        auto begin = byName_.begin() + range.begin, end = byName_.begin() + range.end;
        if (std::is_sorted(begin, end, byPosition)) continue;
        keyed.clear();
        // The entry number as second member breaks ties between equal positions, which keeps
        // document order without a stable sort.
        for (auto it = begin; it != end; ++it) keyed.emplace_back(positionOf[*it], *it);
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t k = 0; k < keyed.size(); ++k) begin[static_cast<std::ptrdiff_t>(k)] = keyed[k].second;
    }
    keyed = {};

    // One element more than there are entries, so that the run of entry p can be read as
    // childStart_[p] to childStart_[p + 1], even for the last one.
    childStart_.assign(count + std::size_t{1}, 0);
    std::vector<std::uint32_t> parentOfEntry(count, ElementPositions::kNone);
    // No ids outside the pattern means a linked parent can be taken as the owner directly.
    // otherOwners_ is complete by now and must be, since parentOf relies on it too.
    const bool walkNumbering = otherOwners_.empty();
    for (std::uint32_t i = 0; i < count; ++i) {
        // parentOf(i), its first answer read from the entries themselves
        std::optional<std::uint32_t> o;
        const ElementPositions::Entry& e = entries[i];
        const std::uint32_t linked = e.flags & ElementPositions::kOrphan ? ElementPositions::kNone : e.parent;
        if (walkNumbering && linked != ElementPositions::kNone &&
            kinds[entries[linked].kind].documentType == kinds[e.kind].documentType)
            o = linked;
        else
            o = parentOf(i);
        if (o) {
            parentOfEntry[i] = *o;
            // Counted one place to the right, so the running sum below turns the counts into run
            // ends.
            ++childStart_[*o + std::size_t{1}];
        } else {
            // An entry whose parent id finds no owner is filed under that id, and one without a
            // parent id under ABSENT. orphanParentIds_ remembers whether the first case occurred.
            const auto parentId = list_.parentId(i);
            if (parentId) orphanParentIds_ = true;
            orphans_[idKey(i, parentId ? *parentId : ABSENT)].push_back(i);
        }
    }
    for (std::size_t i = 0; i < count; ++i) childStart_[i + 1] += childStart_[i];
    children_.resize(childStart_[count]);
    // each run filled from its end, the entries taken last to first: childStart_[p + 1] comes down
    // to the start of p's run, and moves back to its place after
    for (std::uint32_t i = count; i-- > 0;) {
        // If entries 1 and 2 belong to 0 and entry 3 to 1, of four in all, the sums are 0, 2, 3,
        // 3, 3. After the fill they read 0, 0, 2, 3, 3, and the shift below restores 0, 2, 3, 3,
        // 3. Going backwards leaves each run in document order.
        const std::uint32_t parent = parentOfEntry[i];
        if (parent != ElementPositions::kNone) children_[--childStart_[parent + std::size_t{1}]] = i;
    }
    parentOfEntry = {};
    std::copy(childStart_.begin() + 1, childStart_.end(), childStart_.begin());
    childStart_[count] = static_cast<std::uint32_t>(children_.size());
    // absent last
    auto childKey = [&](std::uint32_t i) {
        return positionOf[i] == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                         : std::int64_t{positionOf[i]};
    };
    auto byChildPosition = [&](std::uint32_t a, std::uint32_t b) { return childKey(a) < childKey(b); };
    for (std::size_t i = 0; i < count; ++i) {
        auto begin = children_.begin() + childStart_[i], end = children_.begin() + childStart_[i + 1];
        // The sort has to be stable: children with equal positions stay in document order.
        if (!std::is_sorted(begin, end, byChildPosition)) std::stable_sort(begin, end, byChildPosition);
    }
}

// Changes the aggregate in the keys of all three maps; groups, runs and entry numbers stay as they
// are. Keys differing only in aggregate would collapse into one, so the index should cover a
// single aggregate. atIdIndex compares with the aggregate reported by the list, which therefore
// has to match the new value.
void ElementPositionIndex::setAggregateId(std::int64_t aggregateId) {
    auto rekey = [aggregateId](auto& map) {
        std::remove_reference_t<decltype(map)> rekeyed;
        rekeyed.reserve(map.size());
        for (auto& [key, value] : map)
            rekeyed.try_emplace(GroupKey{aggregateId, key.documentType, key.value}, std::move(value));
        map = std::move(rekeyed);
    };
    rekey(nameGroups_);
    rekey(otherOwners_);
    rekey(orphans_);
}

// Tests whether the entry at place value - 1 really carries this id, aggregate and document type.
// The range check comes first, as it makes the subtraction and the access valid.
bool ElementPositionIndex::atIdIndex(const GroupKey& key) const {
    if (key.value < 1 || static_cast<std::uint64_t>(key.value) > count_) return false;
    const auto i = static_cast<std::uint32_t>(key.value - 1);
    return list_.idInDocument(i) == key.value && list_.aggregateId(i).value_or(ABSENT) == key.aggregateId &&
           typeKey(i) == key.documentType;
}

// The exceptions are consulted before the arithmetic guess; with ordinary numbering the map is
// empty and the search is skipped.
std::optional<std::uint32_t> ElementPositionIndex::owner(const GroupKey& key) const {
    if (!otherOwners_.empty()) {
        auto it = otherOwners_.find(key);
        if (it != otherOwners_.end()) return it->second;
    }
    if (atIdIndex(key)) return static_cast<std::uint32_t>(key.value - 1);
    return std::nullopt;
}

// Gives the entry that answers for this entry's id, which can be another one when ids repeat. An
// entry without an id has no owner.
std::optional<std::uint32_t> ElementPositionIndex::ownerOf(std::uint32_t entry) const {
    const auto id = list_.idInDocument(entry);
    if (!id) return std::nullopt;
    if (otherOwners_.empty() && *id == std::int64_t{entry} + 1) return entry;
    return owner(idKey(entry, *id));
}

std::optional<std::uint32_t> ElementPositionIndex::parentOf(std::uint32_t i) const {
    // with the walk's numbering the linked parent is the owner when it has the entry's document type
    const std::uint32_t linked = list_.parent(i);
    if (linked != ElementPositions::kNone && otherOwners_.empty() &&
        list_.documentType(linked) == list_.documentType(i))
        return linked;
    // Without a usable link the parent is searched by id within the entry's own key, so a parent
    // of another document type is not found.
    const auto parentId = list_.parentId(i);
    if (!parentId) return std::nullopt;
    return owner(idKey(i, *parentId));
}

// The entry must be a valid number of the list. An entry without children gives equal bounds.
ElementPositionIndex::Range ElementPositionIndex::childrenOf(std::uint32_t entry) const {
    return Range{childStart_[entry], childStart_[entry + 1]};
}

const std::vector<std::uint32_t>* ElementPositionIndex::orphansOf(const GroupKey& key) const {
    // When no orphan has a parent id, a key with a real id cannot match, so the lookup is spared.
    if (key.value != ABSENT && !orphanParentIds_) return nullptr;
    auto it = orphans_.find(key);
    return it == orphans_.end() ? nullptr : &it->second;
}

// A missing argument is no wildcard: it selects the entries that lack that value themselves.
ElementPositionIndex::Range ElementPositionIndex::nameGroup(std::optional<std::int64_t> aggregateId,
                                                            std::optional<std::int32_t> documentType,
                                                            std::optional<std::string_view> name) const {
    std::int64_t value = ABSENT;
    if (name) {
        // Only looked up: a name that was never interned cannot belong to an entry, so the empty
        // range is returned.
        auto interned = values::InternedString::find(*name);
        if (!interned) return {};
        value = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&interned->str()));
    }
    auto it = nameGroups_.find(
        GroupKey{aggregateId ? *aggregateId : ABSENT, documentType ? std::int64_t{*documentType} : ABSENT, value});
    return it == nameGroups_.end() ? Range{} : it->second;
}

// Both bounds are inclusive, and the search relies on the group being sorted by position. For a
// group at 10 to 14 with positions 1, 2, 2, 5, asking for 2 to 2 returns 11 to 13. If last is
// below first, the range is empty.
ElementPositionIndex::Range ElementPositionIndex::positions(Range group, std::int64_t first, std::int64_t last) const {
    auto begin = byName_.begin() + group.begin;
    auto end = byName_.begin() + group.end;
    auto lo = std::lower_bound(begin, end, first, [&](std::uint32_t i, std::int64_t p) { return position(i) < p; });
    auto hi = std::upper_bound(lo, end, last, [&](std::int64_t p, std::uint32_t i) { return p < position(i); });
    return {static_cast<std::uint32_t>(lo - byName_.begin()), static_cast<std::uint32_t>(hi - byName_.begin())};
}

}  // namespace mirt::report
