#include "mirt/offline/OfflineXmlElementMetaDataAggregateService.h"

#include "common/IllegalStateException.h"
#include "common/record/ValueText.h"
#include "mirt/offline/MetadataUtils.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace mirt::offline {

using ::xml::metadata::register_::dto::MetadataPathElementDto;
using ::xml::metadata::register_::dto::XmlElementMetadataDto;

namespace {

constexpr std::int64_t ABSENT = std::numeric_limits<std::int64_t>::min();
// Deeper than any report; stops a walk over records that name each other as parents.
constexpr int MAX_DEPTH = 10'000;

std::int64_t valueOr(const std::optional<std::int64_t>& v) { return v ? *v : ABSENT; }
std::int64_t valueOr(const std::optional<std::int32_t>& v) { return v ? *v : ABSENT; }
template <class T>
std::int64_t valueOr(common::record::PackedOptional<T> v) { return v ? *v : ABSENT; }

struct GroupKey {
    std::int64_t aggregateId;
    std::int64_t documentType;
    std::int64_t value;  // interned name address or parent id

    bool operator==(const GroupKey&) const = default;
};

struct GroupKeyHash {
    std::size_t operator()(const GroupKey& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.aggregateId) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(k.documentType) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(k.value) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

std::int64_t nameValue(const common::record::PackedOptional<common::text::InternedString>& name) {
    return name ? static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&name->str())) : ABSENT;
}

std::int64_t nameValue(const std::optional<common::text::InternedString>& name) {
    return name ? static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&name->str())) : ABSENT;
}

struct Range {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

}  // namespace

struct OfflineXmlElementMetaDataAggregateService::Index {
    const StoredMetadata& list;
    std::size_t count = 0;
    // Record indexes grouped by report, document type and name, each group ordered by position
    // (absent first) and then store order; nameGroups holds each group's range.
    std::vector<std::uint32_t> byName;
    std::unordered_map<GroupKey, Range, GroupKeyHash> nameGroups;
    // Children grouped by their parent's record (the record that owns the parent key), each
    // group ordered by position (absent last) and then store order: CSR over record indexes.
    std::vector<std::uint32_t> childStart;
    std::vector<std::uint32_t> children;
    // Owners of keys whose record is not at index idInDocument - 1 (the walk's numbering).
    std::unordered_map<GroupKey, std::uint32_t, GroupKeyHash> otherOwners;

    static GroupKey idKey(const XmlElementMetadataDto& r, std::int64_t id) {
        return {valueOr(r.aggregateId), valueOr(r.documentType), id};
    }
    static bool owns(const XmlElementMetadataDto& r, const GroupKey& key) {
        return r.idInDocument && *r.idInDocument == key.value && valueOr(r.aggregateId) == key.aggregateId &&
               valueOr(r.documentType) == key.documentType;
    }

    explicit Index(const StoredMetadata& stored) : list(stored), count(stored.size()) {
        // name groups: a counting pass, then each group sorted by position
        std::vector<std::uint32_t> groupOf(count);
        // positions copied in store order: the sorts below read them instead of the records
        std::vector<std::int32_t> positionOf(count);
        std::vector<GroupKey> keys;
        std::vector<std::uint32_t> sizes;
        {
            std::unordered_map<GroupKey, std::uint32_t, GroupKeyHash> ordinals;
            GroupKey lastKey{};
            std::uint32_t lastOrdinal = 0;
            bool haveLast = false;
            for (std::uint32_t i = 0; i < count; ++i) {
                const auto& r = list[i];
                const GroupKey key{valueOr(r.aggregateId), valueOr(r.documentType), nameValue(r.aggregateAttributeName)};
                if (!haveLast || !(key == lastKey)) {
                    auto [it, added] = ordinals.try_emplace(key, static_cast<std::uint32_t>(keys.size()));
                    if (added) {
                        keys.push_back(key);
                        sizes.push_back(0);
                    }
                    lastKey = key;
                    lastOrdinal = it->second;
                    haveLast = true;
                }
                groupOf[i] = lastOrdinal;
                positionOf[i] = r.aggregatePosition ? *r.aggregatePosition : std::numeric_limits<std::int32_t>::min();
                ++sizes[lastOrdinal];
            }
        }
        std::vector<std::uint32_t> next(keys.size());
        std::uint32_t offset = 0;
        for (std::size_t g = 0; g < keys.size(); ++g) {
            nameGroups.emplace(keys[g], Range{offset, offset + sizes[g]});
            next[g] = offset;
            offset += sizes[g];
        }
        byName.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) byName[next[groupOf[i]]++] = i;
        // store order is document order: many groups are in position order already
        std::vector<std::pair<std::int64_t, std::uint32_t>> keyed;
        // absent (the lowest value) first, as in position()
        auto byPosition = [&](std::uint32_t a, std::uint32_t b) { return positionOf[a] < positionOf[b]; };
        for (const auto& [key, range] : nameGroups) {
            auto begin = byName.begin() + range.begin, end = byName.begin() + range.end;
            if (std::is_sorted(begin, end, byPosition)) continue;
            // sorted as (position, index) pairs: the same order as a stable sort by position
            keyed.clear();
            for (auto it = begin; it != end; ++it) keyed.emplace_back(positionOf[*it], *it);
            std::sort(keyed.begin(), keyed.end());
            for (std::size_t k = 0; k < keyed.size(); ++k) begin[static_cast<std::ptrdiff_t>(k)] = keyed[k].second;
        }
        keyed = {};
        groupOf.clear();
        groupOf.shrink_to_fit();

        // parent keys: the walk numbers a report's records from 1 in store order
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto& r = list[i];
            if (!r.idInDocument) continue;
            const GroupKey key = idKey(r, *r.idInDocument);
            if (!atIdIndex(key)) otherOwners.try_emplace(key, i);
        }
        childStart.assign(count + 1, 0);
        for (std::uint32_t i = 0; i < count; ++i)
            if (auto owner = parentOf(list[i])) ++childStart[*owner + 1];
        for (std::size_t i = 0; i < count; ++i) childStart[i + 1] += childStart[i];
        children.resize(childStart[count]);
        std::vector<std::uint32_t> fill(childStart.begin(), childStart.end() - 1);
        for (std::uint32_t i = 0; i < count; ++i)
            if (auto owner = parentOf(list[i])) children[fill[*owner]++] = i;
        fill.clear();
        fill.shrink_to_fit();
        // absent last
        auto childKey = [&](std::uint32_t i) {
            return positionOf[i] == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                              : std::int64_t{positionOf[i]};
        };
        auto byChildPosition = [&](std::uint32_t a, std::uint32_t b) { return childKey(a) < childKey(b); };
        for (std::size_t i = 0; i < count; ++i) {
            auto begin = children.begin() + childStart[i], end = children.begin() + childStart[i + 1];
            if (!std::is_sorted(begin, end, byChildPosition)) std::stable_sort(begin, end, byChildPosition);
        }
    }

    // Position for the name groups (absent first) and for the child groups (absent last).
    std::int64_t position(std::uint32_t i) const { return valueOr(list[i].aggregatePosition); }
    std::int64_t childPosition(std::uint32_t i) const {
        const auto& p = list[i].aggregatePosition;
        return p ? static_cast<std::int64_t>(*p) : std::numeric_limits<std::int64_t>::max();
    }

    // Whether the record at index idInDocument - 1 owns the key.
    bool atIdIndex(const GroupKey& key) const {
        return key.value >= 1 && static_cast<std::uint64_t>(key.value) <= count &&
               owns(list[static_cast<std::size_t>(key.value - 1)], key);
    }

    // The record that stands for the key (one of those that own it, the same for every look-up).
    std::optional<std::uint32_t> owner(const GroupKey& key) const {
        if (!otherOwners.empty()) {
            auto it = otherOwners.find(key);
            if (it != otherOwners.end()) return it->second;
        }
        if (atIdIndex(key)) return static_cast<std::uint32_t>(key.value - 1);
        return std::nullopt;
    }

    std::optional<std::uint32_t> parentOf(const XmlElementMetadataDto& r) const {
        if (!r.parentId) return std::nullopt;
        return owner(idKey(r, *r.parentId));
    }

    // Entries of the name group, or an empty range when the name never occurs.
    Range nameGroup(const std::optional<std::int64_t>& aggregateId, const std::optional<std::int32_t>& documentType,
                    const std::optional<std::string>& name) const {
        std::int64_t value = ABSENT;
        if (name) {
            auto interned = common::text::InternedString::find(*name);
            if (!interned) return {};
            value = nameValue(interned);
        }
        auto it = nameGroups.find(GroupKey{valueOr(aggregateId), valueOr(documentType), value});
        return it == nameGroups.end() ? Range{} : it->second;
    }

    // byName entries of the group at positions [first, last].
    std::pair<std::size_t, std::size_t> positions(Range group, std::int64_t first, std::int64_t last) const {
        auto begin = byName.begin() + group.begin;
        auto end = byName.begin() + group.end;
        auto lo = std::lower_bound(begin, end, first, [&](std::uint32_t i, std::int64_t p) { return position(i) < p; });
        auto hi = std::upper_bound(lo, end, last, [&](std::int64_t p, std::uint32_t i) { return p < position(i); });
        return {static_cast<std::size_t>(lo - byName.begin()), static_cast<std::size_t>(hi - byName.begin())};
    }

    // Children of the parent key with the name at positions [first, last], in store order.
    std::vector<std::uint32_t> childrenNamed(const std::optional<std::int64_t>& aggregateId,
                                             const std::optional<std::int32_t>& documentType, std::int64_t parentId,
                                             const std::optional<std::string>& name, std::int64_t first,
                                             std::int64_t last) const {
        std::vector<std::uint32_t> out;
        auto parent = owner(GroupKey{valueOr(aggregateId), valueOr(documentType), parentId});
        if (!parent) return out;
        auto begin = children.begin() + childStart[*parent];
        auto end = children.begin() + childStart[*parent + 1];
        auto lo = std::lower_bound(begin, end, first, [&](std::uint32_t i, std::int64_t p) { return childPosition(i) < p; });
        auto hi = std::upper_bound(lo, end, last, [&](std::int64_t p, std::uint32_t i) { return p < childPosition(i); });
        for (auto c = lo; c != hi; ++c) {
            const auto& n = list[*c].aggregateAttributeName;
            if (name ? (n && n->view() == *name) : !n) out.push_back(*c);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    Range childrenOf(const XmlElementMetadataDto& parent) const {
        if (!parent.idInDocument) return {};
        auto o = owner(idKey(parent, *parent.idInDocument));
        if (!o) return {};
        return Range{childStart[*o], childStart[*o + 1]};
    }
};

namespace {

using Index = OfflineXmlElementMetaDataAggregateService::Index;

struct Walk {
    const StoredMetadata& list;
    const Index& index;
    std::vector<const XmlElementMetadataDto*>& out;

    // Pre-order: the record, then each child's subtree in visiting order.
    void collect(std::uint32_t record, std::optional<std::int32_t> depth, int level) {
        const auto& r = list[record];
        out.push_back(&r);
        bool unlimited = !depth || *depth == -1;
        if (!unlimited && *depth < 1) return;
        if (level >= MAX_DEPTH) return;
        std::optional<std::int32_t> next = unlimited ? depth : std::optional<std::int32_t>(*depth - 1);
        Range kids = index.childrenOf(r);
        for (std::uint32_t i = kids.begin; i < kids.end; ++i) collect(index.children[i], next, level + 1);
    }
};

bool sameStep(const MetadataPathElementDto& step, const XmlElementMetadataDto& r) {
    if (step.position != r.aggregatePosition) return false;
    if (!step.name || !r.aggregateAttributeName) return !step.name && !r.aggregateAttributeName;
    return r.aggregateAttributeName->view() == *step.name;
}

// Whether the steps before the last name ancestors of the record, outermost first.
bool ancestorsMatch(const std::vector<MetadataPathElementDto>& path, const XmlElementMetadataDto& r) {
    const XmlElementMetadataDto* ancestor = r.parent;
    int level = 0;
    for (std::size_t i = path.size() - 1; i-- > 0;) {
        while (ancestor && !sameStep(path[i], *ancestor) && ++level < MAX_DEPTH) ancestor = ancestor->parent;
        if (!ancestor || level >= MAX_DEPTH) return false;
        ancestor = ancestor->parent;
    }
    return true;
}

// The element named by the last step whose ancestors carry the earlier steps (registry persons
// are numbered from 1 in every payment record, so the last step alone can name several); the
// first in store order. When no element's ancestors match, the first by the last step.
std::optional<std::uint32_t> findOne(const StoredMetadata& list, const Index& index,
                                     const std::optional<std::int64_t>& aggregateId,
                                     const std::optional<std::int32_t>& documentType,
                                     const std::optional<std::vector<MetadataPathElementDto>>& path) {
    if (!path || path->empty()) return std::nullopt;
    const auto& last = path->back();
    Range group = index.nameGroup(aggregateId, documentType, last.name);
    std::int64_t position = valueOr(last.position);
    auto [lo, hi] = index.positions(group, position, position);
    if (lo == hi) return std::nullopt;
    if (path->size() > 1)
        for (std::size_t i = lo; i < hi; ++i)
            if (ancestorsMatch(*path, list[index.byName[i]])) return index.byName[i];
    return index.byName[lo];  // the first in store order
}

std::string buildPath(const std::optional<std::vector<MetadataPathElementDto>>& path) {
    std::string out;
    if (!path) return out;
    bool first = true;
    for (const auto& step : *path) {
        if (!first) out += " -> ";
        first = false;
        out += step.name.value_or("null");
        out += '[';
        out += step.position ? std::to_string(*step.position) : "null";
        out += ']';
    }
    return out;
}

}  // namespace

OfflineXmlElementMetaDataAggregateService::OfflineXmlElementMetaDataAggregateService(
    const ReportInMemoryStorage& reportStorage)
    : reportStorage_(reportStorage) {}

OfflineXmlElementMetaDataAggregateService::~OfflineXmlElementMetaDataAggregateService() = default;

OfflineXmlElementMetaDataAggregateService::Snapshot OfflineXmlElementMetaDataAggregateService::snapshot() const {
    std::shared_ptr<const InMemoryEfs1ReportState> report = reportStorage_.getCurrentReport();
    if (!report) return {};
    std::lock_guard lock(mutex_);
    if (!index_ || indexedReport_.lock() != report || index_->count != report->metaDataList.size()) {
        index_ = std::make_shared<const Index>(report->metaDataList);
        indexedReport_ = report;
    }
    return {report, index_};
}

OfflineXmlElementMetaDataAggregateService::GetOneResponse OfflineXmlElementMetaDataAggregateService::getOneFromRoots(
    const GetOneRequest& request) const {
    auto snap = snapshot();
    if (!snap.report) return {};
    auto found = findOne(snap.report->metaDataList, *snap.index, request.aggregateId, request.documentType, request.metadataPathElementCollection);
    if (!found) return {};
    return GetOneResponse{&snap.report->metaDataList[*found], snap.report};
}

OfflineXmlElementMetaDataAggregateService::GetOneResponse OfflineXmlElementMetaDataAggregateService::getOne(
    const GetOneRequest& request) const {
    auto response = getOneFromRoots(request);
    if (!response.xmlElementMetadata) {
        using common::record::valueText;
        throw common::IllegalStateException("Не найдены метаданные для aggregateId=" + valueText(request.aggregateId) +
                                            ", documentType=" + valueText(request.documentType) +
                                            ", path=" + buildPath(request.metadataPathElementCollection));
    }
    return response;
}

OfflineXmlElementMetaDataAggregateService::GetAllResponse OfflineXmlElementMetaDataAggregateService::getAll(
    const GetAllRequest& request) const {
    auto snap = snapshot();
    if (!snap.report) return {};
    auto root = findOne(snap.report->metaDataList, *snap.index, request.aggregateId, request.documentType, request.metadataPathElementCollection);
    GetAllResponse response{{}, snap.report};
    if (root) Walk{snap.report->metaDataList, *snap.index, response.xmlElementMetadata}.collect(*root, std::nullopt, 0);
    return response;
}

OfflineXmlElementMetaDataAggregateService::GetAllResponse OfflineXmlElementMetaDataAggregateService::getAllPageable(
    const PageableRequest& request) const {
    if (!request.firstPosition || !request.lastPosition || *request.lastPosition < *request.firstPosition) return {};
    auto snap = snapshot();
    if (!snap.report) return {};
    const Index& index = *snap.index;
    std::vector<std::uint32_t> roots;
    if (request.parentId) {
        roots = index.childrenNamed(request.aggregateId, request.documentType, *request.parentId, request.name,
                                    *request.firstPosition, *request.lastPosition);
    } else {
        Range group = index.nameGroup(request.aggregateId, request.documentType, request.name);
        auto [lo, hi] = index.positions(group, *request.firstPosition, *request.lastPosition);
        roots.reserve(hi - lo);
        for (std::size_t i = lo; i < hi; ++i) roots.push_back(index.byName[i]);
    }
    if (roots.empty()) return MetadataUtils::emptyGetAllResponse();
    std::sort(roots.begin(), roots.end());  // store order
    GetAllResponse response{{}, snap.report};
    Walk walk{snap.report->metaDataList, index, response.xmlElementMetadata};
    for (auto root : roots) walk.collect(root, request.deepLevel, 0);
    return response;
}

OfflineXmlElementMetaDataAggregateService::GetAllResponse
OfflineXmlElementMetaDataAggregateService::getAllPageableByPositions(const ByPositionsRequest& request) const {
    if (!request.positions || request.positions->empty()) return {};
    auto snap = snapshot();
    if (!snap.report) return {};
    const Index& index = *snap.index;
    std::vector<std::int32_t> positions = *request.positions;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    Range group = index.nameGroup(request.aggregateId, request.documentType, request.name);
    GetAllResponse response{{}, snap.report};
    Walk walk{snap.report->metaDataList, index, response.xmlElementMetadata};
    for (auto position : positions) {
        auto [lo, hi] = index.positions(group, position, position);
        for (std::size_t i = lo; i < hi; ++i) walk.collect(index.byName[i], request.deepLevel, 0);
    }
    if (response.xmlElementMetadata.empty()) return MetadataUtils::emptyGetAllResponse();
    return response;
}

}  // namespace mirt::offline
