/*
 * Answers questions about where elements stand in the XML, by searching an index over the
 * positions of the current report. Each query first obtains the index through snapshot, which
 * reuses it or replaces it when the report or its positions have changed. Root entries are then
 * found by path, by name and position, or below a given parent, and a walk adds their descendants.
 * Answers carry entry numbers, which have meaning only together with the index they came from.
 */
#include "mirt/offline/OfflineXmlElementMetaDataAggregateService.h"

#include "common/IllegalStateException.h"
#include "common/record/ValueText.h"
#include "mirt/offline/MetadataUtils.h"

#include <algorithm>

namespace mirt::offline {

using ::xml::metadata::ElementPositions;
using ::xml::metadata::register_::dto::MetadataPathElementDto;
using Range = ::xml::metadata::ElementPositionIndex::Range;

namespace {

// Deeper than any report; stops a walk over entries that name each other as parents.
constexpr int MAX_DEPTH = 10'000;

// Turns an absent number into the marker the index uses, so that absent values can be searched
// like any other.
std::int64_t valueOr(const std::optional<std::int64_t>& v) { return v ? *v : OfflineXmlElementMetaDataAggregateService::Index::ABSENT; }
std::int64_t valueOr(const std::optional<std::int32_t>& v) { return v ? *v : OfflineXmlElementMetaDataAggregateService::Index::ABSENT; }

// Appends the entry numbers of a subtree to out, so one walk can gather several roots in turn. The
// index and the output list are borrowed and must outlive it.
struct Walk {
    const OfflineXmlElementMetaDataAggregateService::Index& index;
    std::vector<std::uint32_t>& out;

    // Pre-order: the entry, then each child's subtree in visiting order.
    void collect(std::uint32_t entry, std::optional<std::int32_t> depth, int level) {
        out.push_back(entry);
        // Absent or -1 means no limit. Depth 0 yields the entry alone, and depth 1 adds its direct
        // children, each visited with depth 0.
        const bool unlimited = !depth || *depth == -1;
        if (!unlimited && *depth < 1) return;
        if (level >= MAX_DEPTH) return;
        const std::optional<std::int32_t> next = unlimited ? depth : std::optional<std::int32_t>(*depth - 1);
        // Children are stored by owner; an entry that has none is a leaf.
        const auto owner = index.ownerOf(entry);
        if (!owner) return;
        const Range kids = index.childrenOf(*owner);
        for (std::uint32_t k = kids.begin; k < kids.end; ++k) collect(index.child(k), next, level + 1);
    }
};

bool sameStep(const MetadataPathElementDto& step, const ElementPositions& list, std::uint32_t i) {
    if (!(list.position(i) == step.position)) return false;
    const auto& name = list.attribute(i);
    // Two absent names match each other, but an absent name does not match a present one.
    if (!step.name || !name) return !step.name && !name;
    return name->view() == *step.name;
}

// Whether the steps before the last name ancestors of the entry, outermost first.
bool ancestorsMatch(const std::vector<MetadataPathElementDto>& path, const ElementPositions& list, std::uint32_t i) {
    std::uint32_t ancestor = list.parent(i);
    int level = 0;
    // Runs from the step before the last back to the first. For the path A, B, C, it looks for B
    // above the element and then for A above that B. Elements between two steps are passed over,
    // so the path need not name every level.
    for (std::size_t k = path.size() - 1; k-- > 0;) {
        // The level counts the elements passed over for all steps together, so that a cycle of
        // parents cannot keep the loop running.
        while (ancestor != ElementPositions::kNone && !sameStep(path[k], list, ancestor) && ++level < MAX_DEPTH)
            ancestor = list.parent(ancestor);
        if (ancestor == ElementPositions::kNone || level >= MAX_DEPTH) return false;
        // The next step must lie strictly above the one just matched.
        ancestor = list.parent(ancestor);
    }
    return true;
}

// The element named by the last step whose ancestors carry the earlier steps (registry persons
// are numbered from 1 in every payment record, so the last step alone can name several); the
// first in document order. When no element's ancestors match, the first by the last step.
std::optional<std::uint32_t> findOne(const OfflineXmlElementMetaDataAggregateService::Index& index,
                                     const std::optional<std::int64_t>& aggregateId,
                                     const std::optional<std::int32_t>& documentType,
                                     const std::optional<std::vector<MetadataPathElementDto>>& path) {
    if (!path || path->empty()) return std::nullopt;
    const auto& last = path->back();
    const Range group = index.nameGroup(aggregateId, documentType,
                                        last.name ? std::optional<std::string_view>(*last.name) : std::nullopt);
    const std::int64_t position = valueOr(last.position);
    // Equal bounds select a single position; several elements can still share it under different
    // parents.
    const Range found = index.positions(group, position, position);
    if (found.begin == found.end) return std::nullopt;
    // A path of one step has no ancestors to compare and takes the first hit directly.
    if (path->size() > 1)
        for (std::uint32_t k = found.begin; k < found.end; ++k)
            if (ancestorsMatch(*path, index.positions(), index.byName(k))) return index.byName(k);
    return index.byName(found.begin);
}

// Renders the path for the error text, for example "A[1] -> B[null]"; an absent path gives empty
// text.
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

std::shared_ptr<const OfflineXmlElementMetaDataAggregateService::Index> OfflineXmlElementMetaDataAggregateService::snapshot() const {
    // The report, its positions and any index built by reading are fetched in one call, so that
    // they belong together.
    auto [report, positions, given] = reportStorage_.getCurrentPositions();
    if (!positions) return {};
    // Guards index_, indexedReport_ and retired_, which const queries change and may reach from
    // several threads.
    std::lock_guard lock(mutex_);
    const bool sameReport = index_ && indexedReport_.lock() == report;
    // The same list can have grown since it was indexed, so the entry count is compared as well as
    // the address.
    if (sameReport && &index_->positions() == positions.get() && index_->count() == positions->size()) return index_;
    // answers name entries through the index without owning it: the indexes of a report stay
    // until another report is indexed, after the check that read the first one has ended
    if (sameReport) retired_.push_back(std::move(index_));
    else retired_.clear();
    // The supplied index is used only if it covers this very list at its present length; otherwise
    // one is built here, under the lock, so that concurrent callers wait for it instead of
    // building their own.
    if (given && &given->positions() == positions.get() && given->count() == positions->size())
        index_ = std::move(given);  // reading's, over all the positions
    else
        index_ = std::make_shared<const Index>(*positions, positions);
    // Held weakly, so remembering which report was indexed does not keep that report alive.
    indexedReport_ = report;
    return index_;
}

// The lenient lookup: no positions, no path or no match gives an empty response, and the caller
// must check for it.
OfflineXmlElementMetaDataAggregateService::GetOneResponse OfflineXmlElementMetaDataAggregateService::getOneFromRoots(
    const GetOneRequest& request) const {
    auto index = snapshot();
    if (!index) return {};
    auto found = findOne(*index, request.aggregateId, request.documentType, request.metadataPathElementCollection);
    if (!found) return {};
    // Holds a plain pointer to the index, without ownership; index_ and retired_ keep the target
    // alive after the local shared pointer is gone.
    return GetOneResponse{{index.get(), *found}};
}

OfflineXmlElementMetaDataAggregateService::GetOneResponse OfflineXmlElementMetaDataAggregateService::getOne(
    const GetOneRequest& request) const {
    auto response = getOneFromRoots(request);
    // The strict lookup turns an empty answer into an exception that names the ids and the path
    // searched.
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
    auto index = snapshot();
    if (!index) return {};
    auto root = findOne(*index, request.aggregateId, request.documentType, request.metadataPathElementCollection);
    // Unlike the single-element answer, this one shares ownership of the index its entry numbers
    // refer to.
    GetAllResponse response{{}, index};
    // No depth is given, so the whole subtree is gathered; without a root the list stays empty.
    if (root) Walk{*index, response.xmlElementMetadata}.collect(*root, std::nullopt, 0);
    return response;
}

OfflineXmlElementMetaDataAggregateService::GetAllResponse OfflineXmlElementMetaDataAggregateService::getAllPageable(
    const PageableRequest& request) const {
    // Both bounds are required and inclusive; a missing or reversed range is answered before the
    // index is fetched.
    if (!request.firstPosition || !request.lastPosition || *request.lastPosition < *request.firstPosition) return {};
    auto index = snapshot();
    if (!index) return {};
    std::vector<std::uint32_t> roots;
    if (request.parentId) {
        // children of that element with the name at the positions
        const auto owner = index->owner({valueOr(request.aggregateId), valueOr(request.documentType), *request.parentId});
        if (owner) {
            const Range kids = index->childrenOf(*owner);
            const std::int64_t first = *request.firstPosition, last = *request.lastPosition;
            std::uint32_t lo = kids.begin, hi = kids.end;
            // Binary search for the first child at or after the first position; it relies on the
            // children being ordered by position. For positions 1, 2, 2, 5 and a first position of
            // 2 it stops at offset 1, so that both twos are included.
            while (lo < hi) {
                const std::uint32_t mid = lo + (hi - lo) / 2;
                if (index->childPosition(index->child(mid)) < first) lo = mid + 1;
                else hi = mid;
            }
            for (std::uint32_t k = lo; k < kids.end; ++k) {
                const std::uint32_t c = index->child(k);
                // The same order allows stopping at the first child past the range.
                if (index->childPosition(c) > last) break;
                const auto& n = index->positions().attribute(c);
                // The name is checked last, since siblings of different names share the position
                // order; a request without a name selects the children that have none.
                if (request.name ? (n && n->view() == *request.name) : !n) roots.push_back(c);
            }
        }
    } else {
        const Range group = index->nameGroup(request.aggregateId, request.documentType,
                                             request.name ? std::optional<std::string_view>(*request.name) : std::nullopt);
        const Range found = index->positions(group, *request.firstPosition, *request.lastPosition);
        roots.reserve(found.end - found.begin);
        for (std::uint32_t k = found.begin; k < found.end; ++k) roots.push_back(index->byName(k));
    }
    if (roots.empty()) return MetadataUtils::emptyGetAllResponse();
    std::sort(roots.begin(), roots.end());  // document order
    GetAllResponse response{{}, index};
    Walk walk{*index, response.xmlElementMetadata};
    // The depth limit starts afresh at each root. A root that lies within another root's gathered
    // subtree is listed again.
    for (auto root : roots) walk.collect(root, request.deepLevel, 0);
    return response;
}

OfflineXmlElementMetaDataAggregateService::GetAllResponse
OfflineXmlElementMetaDataAggregateService::getAllPageableByPositions(const ByPositionsRequest& request) const {
    if (!request.positions || request.positions->empty()) return {};
    auto index = snapshot();
    if (!index) return {};
    std::vector<std::int32_t> positions = *request.positions;
    // Sorted and stripped of duplicates in a copy: 3, 1, 3 becomes 1, 3, so a repeated position
    // does not repeat its elements.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const Range group = index->nameGroup(request.aggregateId, request.documentType,
                                         request.name ? std::optional<std::string_view>(*request.name) : std::nullopt);
    GetAllResponse response{{}, index};
    Walk walk{*index, response.xmlElementMetadata};
    // The answer follows ascending positions, whereas getAllPageable puts its roots in document
    // order.
    for (auto position : positions) {
        const Range found = index->positions(group, position, position);
        for (std::uint32_t k = found.begin; k < found.end; ++k) walk.collect(index->byName(k), request.deepLevel, 0);
    }
    // Positions that match nothing are passed over; if none matches, the answer carries no index
    // either.
    if (response.xmlElementMetadata.empty()) return MetadataUtils::emptyGetAllResponse();
    return response;
}

}  // namespace mirt::offline
