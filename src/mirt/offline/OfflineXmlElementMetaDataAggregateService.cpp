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
    std::size_t count = 0;
    // Records of one report, document type and name, ordered by position
    // (absent first) and then store order.
    std::vector<std::pair<std::int64_t, std::uint32_t>> byName;
    std::unordered_map<GroupKey, Range, GroupKeyHash> nameGroups;
    // Children of one parent id, ordered by position (absent last) and then store order.
    std::vector<std::uint32_t> children;
    std::unordered_map<GroupKey, Range, GroupKeyHash> childGroups;

    explicit Index(const StoredMetadata& list) : count(list.size()) {
        struct Row {
            GroupKey key;
            std::int64_t position;
            std::uint32_t index;
        };
        std::vector<Row> rows;
        rows.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto& r = list[i];
            rows.push_back({{valueOr(r.aggregateId), valueOr(r.documentType), nameValue(r.aggregateAttributeName)},
                            valueOr(r.aggregatePosition), i});
        }
        auto byKey = [](const Row& a, const Row& b) {
            return std::tie(a.key.aggregateId, a.key.documentType, a.key.value, a.position, a.index) <
                   std::tie(b.key.aggregateId, b.key.documentType, b.key.value, b.position, b.index);
        };
        std::sort(rows.begin(), rows.end(), byKey);
        byName.reserve(rows.size());
        for (const Row& row : rows) byName.emplace_back(row.position, row.index);
        groups(rows, nameGroups);

        rows.clear();
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto& r = list[i];
            if (!r.parentId) continue;
            // Absent positions sort after every present one.
            std::int64_t position = r.aggregatePosition ? *r.aggregatePosition : std::numeric_limits<std::int64_t>::max();
            rows.push_back({{valueOr(r.aggregateId), valueOr(r.documentType), *r.parentId}, position, i});
        }
        std::sort(rows.begin(), rows.end(), byKey);
        children.reserve(rows.size());
        for (const Row& row : rows) children.push_back(row.index);
        groups(rows, childGroups);
    }

    // One range per run of equal keys of the sorted rows.
    template <class Rows>
    static void groups(const Rows& rows, std::unordered_map<GroupKey, Range, GroupKeyHash>& out) {
        std::size_t start = 0;
        for (std::size_t i = 1; i <= rows.size(); ++i) {
            if (i == rows.size() || !(rows[i].key == rows[start].key)) {
                out.emplace(rows[start].key, Range{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(i)});
                start = i;
            }
        }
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
        auto lo = std::lower_bound(begin, end, first, [](const auto& e, std::int64_t p) { return e.first < p; });
        auto hi = std::upper_bound(lo, end, last, [](std::int64_t p, const auto& e) { return p < e.first; });
        return {static_cast<std::size_t>(lo - byName.begin()), static_cast<std::size_t>(hi - byName.begin())};
    }

    // Children of the parent with the name at positions [first, last], in store order.
    std::vector<std::uint32_t> childrenNamed(const StoredMetadata& list, const std::optional<std::int64_t>& aggregateId,
                                             const std::optional<std::int32_t>& documentType, std::int64_t parentId,
                                             const std::optional<std::string>& name, std::int64_t first,
                                             std::int64_t last) const {
        std::vector<std::uint32_t> out;
        auto it = childGroups.find(GroupKey{valueOr(aggregateId), valueOr(documentType), parentId});
        if (it == childGroups.end()) return out;
        auto position = [&](std::uint32_t i) -> std::int64_t {
            const auto& p = list[i].aggregatePosition;
            return p ? *p : std::numeric_limits<std::int64_t>::max();
        };
        auto begin = children.begin() + it->second.begin;
        auto end = children.begin() + it->second.end;
        auto lo = std::lower_bound(begin, end, first, [&](std::uint32_t i, std::int64_t p) { return position(i) < p; });
        auto hi = std::upper_bound(lo, end, last, [&](std::int64_t p, std::uint32_t i) { return p < position(i); });
        for (auto c = lo; c != hi; ++c) {
            const auto& n = list[*c].aggregateAttributeName;
            if (name ? (n && n->view() == *name) : !n) out.push_back(*c);
        }
        return out;
    }

    Range childrenOf(const XmlElementMetadataDto& parent) const {
        if (!parent.idInDocument) return {};
        auto it = childGroups.find(
            GroupKey{valueOr(parent.aggregateId), valueOr(parent.documentType), *parent.idInDocument});
        return it == childGroups.end() ? Range{} : it->second;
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
            if (ancestorsMatch(*path, list[index.byName[i].second])) return index.byName[i].second;
    return index.byName[lo].second;  // the first in store order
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
        roots = index.childrenNamed(snap.report->metaDataList, request.aggregateId, request.documentType,
                                    *request.parentId, request.name, *request.firstPosition, *request.lastPosition);
    } else {
        Range group = index.nameGroup(request.aggregateId, request.documentType, request.name);
        auto [lo, hi] = index.positions(group, *request.firstPosition, *request.lastPosition);
        roots.reserve(hi - lo);
        for (std::size_t i = lo; i < hi; ++i) roots.push_back(index.byName[i].second);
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
        for (std::size_t i = lo; i < hi; ++i) walk.collect(index.byName[i].second, request.deepLevel, 0);
    }
    if (response.xmlElementMetadata.empty()) return MetadataUtils::emptyGetAllResponse();
    return response;
}

}  // namespace mirt::offline
