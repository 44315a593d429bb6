/*
 * Tracks which entries of a position index count as cached, as sorted, disjoint, half-open spans
 * of entry numbers. A load asks the service for entries, turns them into spans and merges them
 * into cached_; a lookup takes candidates from the index and accepts those inside a span; clearing
 * walks down the tree and cuts the entries out again. Lookups and clearing use the aggregate id
 * and document type of the latest load. mutex_ guards this shared state, while service requests
 * run outside it.
 */
#include "validation/core/document/meta/cache/MetadataCacheImpl.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <functional>
#include <iterator>

#include "validation/core/document/utils/MetadataUtils.h"

namespace validation::core::document::meta::cache {

namespace {

template <class T>
std::string text(const std::optional<T>& v) {
    return v ? std::to_string(*v) : std::string("null");
}

}  // namespace

std::string MetadataKey::toString() const {
    return "MetadataKey(fieldName=" + std::string(fieldName) + ", position=" + text(position) + ", parentId=" + text(parentId) +
           ", idInDocument=" + text(idInDocument) + ")";
}

namespace {

// Deeper than any report; stops clearing below entries that name each other as parents.
constexpr int MAX_DEPTH = 10'000;

}  // namespace

// Turns entry numbers in any order, repeats included, into ascending spans that neither overlap
// nor touch: {9, 5, 7, 6} gives [5,8) and [9,10). add and remove rely on that order.
std::vector<MetadataCacheImpl::Span> MetadataCacheImpl::spans(const std::vector<std::uint32_t>& entries) {
    if (entries.empty()) return {};
    // A load brings in whole subtrees, which lie close together in document order: marked in a
    // bitmap over their range, they come out as spans without sorting.
    const auto [low, high] = std::minmax_element(entries.begin(), entries.end());
    const std::uint32_t first = *low;
    // Widened before adding 1, so a range that covers all 32-bit values does not wrap to 0.
    const std::size_t range = static_cast<std::size_t>(*high - first) + 1;
    // Use the bitmap when entries are dense enough to keep it small. For 100 entries the range may
    // reach 864, which takes 14 words; anything sparser is sorted instead.
    if (range <= 8 * entries.size() + 64) {
        std::vector<std::uint64_t> marks((range + 63) / 64);
        // A repeated entry sets the same bit again, which removes duplicates. An offset of 70
        // lands in word 1, bit 6.
        for (std::uint32_t e : entries) marks[(e - first) >> 6] |= std::uint64_t{1} << ((e - first) & 63);
        std::vector<Span> out;
        for (std::size_t w = 0; w < marks.size(); ++w) {
            const std::uint32_t word = first + static_cast<std::uint32_t>(w * 64);
            // A full word that continues the last span extends it by 64 in one step. A full word
            // with nothing to continue goes through the bit loop.
            if (marks[w] == ~std::uint64_t{0} && !out.empty() && out.back().end == word) {
                out.back().end += 64;
                continue;
            }
            for (std::uint64_t bits = marks[w]; bits;) {
                const std::uint32_t at = word + static_cast<std::uint32_t>(std::countr_zero(bits));
                if (!out.empty() && out.back().end == at) ++out.back().end;
                else out.push_back(Span{at, at + 1});
                // Clears the lowest set bit, so the loop runs once per entry and in ascending
                // order.
                bits &= bits - 1;
            }
        }
        return out;
    }
    std::vector<std::uint32_t> sorted = entries;
    if (!std::is_sorted(sorted.begin(), sorted.end())) std::sort(sorted.begin(), sorted.end());
    std::vector<Span> out;
    for (std::uint32_t e : sorted) {
        if (!out.empty() && e < out.back().end) continue;  // given twice
        if (!out.empty() && e == out.back().end) ++out.back().end;
        else out.push_back(Span{e, e + 1});
    }
    return out;
}

// Merges two ascending span lists in one pass. The caller holds mutex_.
void MetadataCacheImpl::add(const std::vector<Span>& more) {
    if (more.empty()) return;
    std::vector<Span> merged;
    merged.reserve(cached_.size() + more.size());
    auto a = cached_.cbegin();
    auto b = more.begin();
    auto push = [&](Span s) {
        // The <= also joins spans that merely touch: [1,4) and [4,6) become [1,6). The max matters
        // when the new span lies wholly inside the last one.
        if (!merged.empty() && s.begin <= merged.back().end) merged.back().end = std::max(merged.back().end, s.end);
        else merged.push_back(s);
    };
    while (a != cached_.cend() || b != more.end()) {
        if (b == more.end() || (a != cached_.cend() && a->begin < b->begin)) push(*a++);
        else push(*b++);
    }
    cached_ = std::move(merged);
}

// Subtracts ascending, disjoint spans from the cached ones: [1,10) without [3,5) and [8,12) leaves
// [1,3) and [5,8). The caller holds mutex_.
void MetadataCacheImpl::remove(const std::vector<Span>& gone) {
    if (gone.empty() || cached_.empty()) return;
    std::vector<Span> kept;
    // Each removed span can split at most one cached span in two, so this bound is enough.
    kept.reserve(cached_.size() + gone.size());
    auto g = gone.begin();
    for (Span s : cached_) {
        while (g != gone.end() && g->end <= s.begin) ++g;
        // Walks with a copy of g, because one removed span may reach into the next cached span and
        // must be seen again there.
        for (auto h = g; h != gone.end() && h->begin < s.end; ++h) {
            if (h->begin > s.begin) kept.push_back(Span{s.begin, h->begin});
            s.begin = std::max(s.begin, h->end);
            if (s.begin >= s.end) break;
        }
        if (s.begin < s.end) kept.push_back(s);
    }
    cached_ = std::move(kept);
}

// The spans are disjoint, so just the last one that begins at or before the entry can contain it.
// With [5,8) and [9,10), entry 8 is checked against the first and rejected, as the end is
// exclusive.
bool MetadataCacheImpl::visible(std::uint32_t entry) const {
    auto it = std::upper_bound(cached_.begin(), cached_.end(), entry,
                               [](std::uint32_t e, const Span& s) { return e < s.begin; });
    return it != cached_.begin() && entry < std::prev(it)->end;
}

void MetadataCacheImpl::store(const ::xml::metadata::register_::dto::getAll::GetAllXmlElementMetadataResponseDto& a) {
    // An empty answer leaves both the index and the cached spans as they were.
    if (!a.index || a.xmlElementMetadata.empty()) return;
    // Computed before taking the lock, to hold it for the merge alone.
    const std::vector<Span> more = spans(a.xmlElementMetadata);
    std::lock_guard lock(mutex_);
    index_ = a.index;
    add(more);
}

void MetadataCacheImpl::loadMetadata(const Service& service, std::int64_t aggregateId,
                                     common::enums::DocumentType documentType, std::int32_t position,
                                     const std::string& name) {
    remember(aggregateId, documentType);
    try {
        store(utils::MetadataUtils::createAndExecuteRequestFindAll(service, aggregateId, documentType, name, position));
    } catch (const std::exception& e) {
        log_.error("Ошибка при запросе набора мета данных с именем {}", name);
        // Rethrows with the same text and keeps the original exception nested inside.
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

void MetadataCacheImpl::loadListMetadata(const Service& service, std::int64_t aggregateId,
                                         common::enums::DocumentType documentType, std::int32_t firstPosition,
                                         std::int32_t lastPosition, const std::string& name,
                                         std::optional<std::int64_t> parentId) {
    remember(aggregateId, documentType);
    try {
        store(utils::MetadataUtils::createAndExecuteRequestFindAll(service, aggregateId, documentType, name,
                                                                   firstPosition, lastPosition, parentId));
    } catch (const std::exception& e) {
        log_.error("Ошибка при запросе набора мета данных с именем {}", name);
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

// Loads persons by a list of positions; the element name is fixed to "ZL". Errors from the request
// reach the caller unwrapped here, unlike in the overloads that take a name.
void MetadataCacheImpl::loadListMetadata(const Service& service, std::int64_t aggregateId,
                                         common::enums::DocumentType documentType,
                                         const std::vector<std::int32_t>& positions, std::int32_t deepLevel) {
    remember(aggregateId, documentType);
    store(utils::MetadataUtils::createAndExecuteRequestFindAll(service, aggregateId, documentType, positions, "ZL",
                                                               deepLevel));
}

void MetadataCacheImpl::remember(std::int64_t aggregateId, common::enums::DocumentType documentType) {
    std::lock_guard lock(mutex_);
    aggregateId_ = aggregateId;
    documentType_ = common::enums::getValue(documentType);
}

MetaRecord MetadataCacheImpl::getXmlElementMetadata(std::string_view fieldName, std::int32_t position,
                                                    std::optional<std::int64_t> parentId) const {
    {
        // The inner block releases the lock before the miss is logged and thrown.
        std::lock_guard lock(mutex_);
        if (index_) {
            // the record stored last under the key: the last one in document order
            std::uint32_t found = ::xml::metadata::ElementPositions::kNone;
            index_->childrenNamed(aggregateId_, documentType_, parentId, fieldName, position, [&](std::uint32_t e) {
                // Entries that the index knows but that were not loaded, or were cleared, are
                // passed over.
                if (visible(e)) found = e;
                return false;
            });
            if (found != ::xml::metadata::ElementPositions::kNone) return MetaRecord{index_.get(), found};
        }
    }
    log_.debug("Мета данные с именем атрибута = {}, позицией = {} и parentId = {} не найдены !", fieldName, position,
               text(parentId));
    throw MetadataCacheNotFoundException("Не найдены мета данные с именем, позицией и parentId: " +
                                         std::string(fieldName) + ", " + std::to_string(position) + ", " +
                                         text(parentId));
}

// Gathers the visible descendants of an element, depth first. A child that is not visible is
// skipped together with its subtree. Needs mutex_ held and index_ set; cached_ must not change
// during the walk, since visible reads it.
void MetadataCacheImpl::collectBelow(std::int64_t parentId, std::vector<std::uint32_t>& out, int level) const {
    if (level >= MAX_DEPTH) return;
    const Index::GroupKey key{aggregateId_, documentType_, parentId};
    auto visit = [&](std::uint32_t child) {
        if (!visible(child)) return;
        out.push_back(child);
        const auto id = index_->positions().idInDocument(child);
        // Even a leaf needs an id, as the walk goes on through it. The throw comes before clear
        // removes anything, so the cache stays unchanged.
        if (!id) throw std::runtime_error("Данные по идентификатору метаданных должны быть заполнены");
        collectBelow(*id, out, level + 1);
    };
    // Children come from two places: the range of the owning element, when the index has one for
    // this key, and a separate list held under the key itself.
    if (auto owner = index_->owner(key)) {
        const Index::Range kids = index_->childrenOf(*owner);
        for (std::uint32_t k = kids.begin; k < kids.end; ++k) visit(index_->child(k));
    }
    if (const auto* orphans = index_->orphansOf(key))
        for (std::uint32_t e : *orphans) visit(e);
}

// Removes what lies below the element but keeps the element itself visible. Collecting first and
// cutting afterwards lets remove do the work in a single pass.
void MetadataCacheImpl::clear(std::int64_t parentId) {
    std::lock_guard lock(mutex_);
    if (!index_) return;
    std::vector<std::uint32_t> below;
    collectBelow(parentId, below, 0);
    remove(spans(below));
}

std::size_t MetadataCacheImpl::size() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    // Counts entries, not spans: [5,8) and [9,10) give 4.
    for (const Span& s : cached_) n += s.end - s.begin;
    return n;
}

}  // namespace validation::core::document::meta::cache
