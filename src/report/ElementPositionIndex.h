#pragma once

#include "report/ElementPositions.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mirt::report {

// The look-ups of the element positions of a report, built once over the entries present when
// it is made: entries by report, document type and attribute name ordered by position, and the
// children of every entry ordered by position. Holders of the index keep the positions alive.
class ElementPositionIndex {
public:
    static constexpr std::int64_t ABSENT = std::numeric_limits<std::int64_t>::min();

    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    struct GroupKey {
        std::int64_t aggregateId;
        std::int64_t documentType;
        std::int64_t value;  // interned name address or parent id
        bool operator==(const GroupKey&) const = default;
    };
    struct GroupKeyHash {
        std::size_t operator()(const GroupKey& k) const;
    };

    ElementPositionIndex(const ElementPositions& positions, std::shared_ptr<const void> owner);

    // Follows ElementPositions::setAggregateId of its positions: the look-ups by report answer
    // for that id.
    void setAggregateId(std::int64_t aggregateId);

    const ElementPositions& positions() const { return list_; }
    const std::shared_ptr<const void>& owner() const { return owner_; }
    std::size_t count() const { return count_; }

    // Entries of the name group (absent name: entries without attribute name), ordered by
    // position (absent first) and then document order; empty when the name never occurs.
    Range nameGroup(std::optional<std::int64_t> aggregateId, std::optional<std::int32_t> documentType,
                    std::optional<std::string_view> name) const;
    // The part of a name group at positions [first, last].
    Range positions(Range group, std::int64_t first, std::int64_t last) const;
    std::uint32_t byName(std::uint32_t k) const { return byName_[k]; }

    // The entry that stands for an idInDocument of a report (the same for every look-up).
    std::optional<std::uint32_t> owner(const GroupKey& key) const;
    // The entry that stands for the entry's own idInDocument (itself, unless it shares it).
    std::optional<std::uint32_t> ownerOf(std::uint32_t entry) const;
    // Children of an entry, ordered by position (absent last) and then document order.
    Range childrenOf(std::uint32_t entry) const;
    std::uint32_t child(std::uint32_t k) const { return children_[k]; }
    // Entries whose parentId names no entry (or is absent: value ABSENT), in document order.
    const std::vector<std::uint32_t>* orphansOf(const GroupKey& key) const;
    // Children entries of the entry with that idInDocument (or of none) with the attribute name and
    // position, in document order, passed to `visit` until it returns true.
    template <class Visit>
    void childrenNamed(std::int64_t aggregateId, std::int64_t documentType, std::optional<std::int64_t> parentId,
                       std::string_view name, std::int32_t position, Visit&& visit) const;

    std::int64_t childPosition(std::uint32_t i) const {
        auto p = list_.position(i);
        return p ? std::int64_t{*p} : std::numeric_limits<std::int64_t>::max();
    }
    std::int64_t position(std::uint32_t i) const {
        auto p = list_.position(i);
        return p ? std::int64_t{*p} : ABSENT;
    }
    GroupKey idKey(std::uint32_t i, std::int64_t id) const {
        return {list_.aggregateId(i).value_or(ABSENT), typeKey(i), id};
    }

private:
    // widened before the fallback: an absent type must compare as ABSENT, not as its 32-bit cut
    std::int64_t typeKey(std::uint32_t i) const {
        const auto type = list_.documentType(i);
        return type.has_value() ? std::int64_t{type.value_or(0)} : ABSENT;
    }
    bool atIdIndex(const GroupKey& key) const;
    std::optional<std::uint32_t> parentOf(std::uint32_t i) const;

    const ElementPositions& list_;
    std::shared_ptr<const void> owner_;
    std::size_t count_ = 0;
    std::vector<std::uint32_t> byName_;
    std::unordered_map<GroupKey, Range, GroupKeyHash> nameGroups_;
    std::vector<std::uint32_t> childStart_;
    std::vector<std::uint32_t> children_;
    // owners of ids whose entry is not at index idInDocument - 1 (the walk's numbering)
    std::unordered_map<GroupKey, std::uint32_t, GroupKeyHash> otherOwners_;
    std::unordered_map<GroupKey, std::vector<std::uint32_t>, GroupKeyHash> orphans_;
    bool orphanParentIds_ = false;  // some parentId names no entry
};

template <class Visit>
void ElementPositionIndex::childrenNamed(std::int64_t aggregateId, std::int64_t documentType,
                                         std::optional<std::int64_t> parentId, std::string_view name,
                                         std::int32_t position, Visit&& visit) const {
    const GroupKey key{aggregateId, documentType, parentId ? *parentId : ABSENT};
    auto named = [&](std::uint32_t i) {
        const auto& n = list_.attribute(i);
        return n && n->view() == name && list_.position(i) == position;
    };
    if (parentId) {
        if (auto o = owner(key)) {
            const Range kids = childrenOf(*o);
            // children ordered by position: the ones at `position` are one run
            std::uint32_t lo = kids.begin, hi = kids.end;
            while (lo < hi) {
                const std::uint32_t mid = lo + (hi - lo) / 2;
                if (childPosition(children_[mid]) < position)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            for (std::uint32_t k = lo; k < kids.end && childPosition(children_[k]) == position; ++k)
                if (named(children_[k]) && visit(children_[k])) return;
        }
    }
    if (const auto* list = orphansOf(key))
        for (std::uint32_t i : *list)
            if (named(i) && visit(i)) return;
}

}  // namespace mirt::report

namespace mirt::report {

// One entry of the element positions, named through the index that found it. It does not own the
// index: refs are made and copied by every rule on every thread, and a shared count on the one
// index of a report would be written by all of them. The report that owns the index outlives every
// ref of its check.
class ElementPositionRef {
public:
    ElementPositionRef() = default;
    ElementPositionRef(const ElementPositionIndex* index, std::uint32_t entry) : index_(index), entry_(entry) {}

    explicit operator bool() const { return index_ != nullptr; }
    std::uint32_t entry() const { return entry_; }
    const ElementPositionIndex* index() const { return index_; }
    const ElementPositions& positions() const { return index_->positions(); }

    std::optional<std::int64_t> line() const { return positions().line(entry_); }
    std::optional<std::string> path() const { return positions().path(entry_); }
    std::optional<std::int64_t> idInDocument() const { return positions().idInDocument(entry_); }
    std::optional<std::int64_t> parentId() const { return positions().parentId(entry_); }
    const values::PackedOptional<values::InternedString>& name() const { return positions().name(entry_); }
    ElementPositions::Record record() const { return positions().record(entry_); }

private:
    const ElementPositionIndex* index_ = nullptr;
    std::uint32_t entry_ = 0;
};

}  // namespace mirt::report
