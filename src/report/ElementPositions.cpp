/*
 * Packs elements into small entries as they are appended and rebuilds ids, parents, lines and
 * paths from them on request. An append settles the entry's kind, then its parent link, then its
 * id and line, and pushes the entry last, so whatever its slots point to is in place before size()
 * covers it. Parent links name earlier entries only, so a chain of parents ends. The hash maps and
 * the walk cache serve the writer; the reading methods use just the lists.
 */
#include "report/ElementPositions.h"

#include "values/IllegalStateException.h"
#include "values/ValueText.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace mirt::report {

namespace {

// Deeper than any report; stops a walk over parents that name each other.
constexpr int MAX_DEPTH = 10'000;

template <class T>
std::size_t mix(std::size_t h, const T& v) {
    // Multiplying after each xor makes the order of the fields count, so equal values in two
    // fields do not cancel out.
    return (h ^ std::hash<T>{}(v)) * 0x100000001B3ull;
}

// Hashes the interned text by address, not by characters: kinds that compare equal must share one
// stored string, or kindIndex_ would keep them twice.
std::uintptr_t address(const values::PackedOptional<values::InternedString>& t) {
    return t ? reinterpret_cast<std::uintptr_t>(&t->str()) : 0;
}

}  // namespace

std::size_t ElementPositions::KindHash::operator()(const Kind& k) const {
    std::size_t h = 0xCBF29CE484222325ull;
    // An absent number hashes like 0; Kind's operator== still tells the two apart.
    h = mix(h, k.id.value_or(0));
    h = mix(h, k.aggregateId.value_or(0));
    h = mix(h, k.documentType.value_or(0));
    h = mix(h, address(k.attribute));
    h = mix(h, address(k.name));
    h = mix(h, reinterpret_cast<std::uintptr_t>(&k.step.str()));
    return h;
}

std::uint32_t ElementPositions::findParent(std::int64_t parentId,
                                           values::PackedOptional<std::int64_t> aggregateId) const {
    const std::size_t count = size();
    auto matches = [&](std::uint32_t i) { return idInDocument(i) == parentId && kind(i).aggregateId == aggregateId; };
    // With the walk's numbering the id gives the slot at once: parentId 3 is tried at entry 2.
    if (parentId >= 1 && static_cast<std::uint64_t>(parentId) <= count &&
        matches(static_cast<std::uint32_t>(parentId - 1)))
        return static_cast<std::uint32_t>(parentId - 1);
    // No irregular id means every id present equals its index + 1, so the slot just tried was the
    // only candidate and the scan can be skipped.
    if (irregularIds_.empty()) return kNone;
    // The map keeps one index per id whatever the report, so a hit may belong to another report
    // and still has to pass matches().
    auto it = irregularIds_.find(parentId);
    if (it != irregularIds_.end() && matches(it->second)) return it->second;
    // several reports or ids given twice: the latest match
    for (std::size_t i = count; i-- > 0;)
        if (matches(static_cast<std::uint32_t>(i))) return static_cast<std::uint32_t>(i);
    return kNone;
}

std::uint32_t ElementPositions::kindIndex(const Kind& k) {
    // The size before the push is the slot the new kind will get; a known kind returns its old
    // slot.
    auto [it, added] = kindIndex_.try_emplace(k, static_cast<std::uint32_t>(kinds_.size()));
    if (added) kinds_.push_back(k);
    return it->second;
}

// Reached when the id is not index + 1 or the line is absent, negative or above 32 bits: a line of
// -1 ends up here. From then on e.line is a slot of wide_, which kWide tells the readers.
void ElementPositions::placeWide(Entry& e, values::PackedOptional<std::int64_t> id,
                                 values::PackedOptional<std::int64_t> line) {
    e.flags |= kWide;
    e.line = static_cast<std::uint32_t>(wide_.size());
    wide_.push_back(Wide{id, line});
}

void ElementPositions::add(const Kind& k, Entry e, values::PackedOptional<std::int64_t> id,
                           values::PackedOptional<std::int64_t> line, std::optional<std::int64_t> parentId) {
    e.kind = kindIndex(k);
    add(e, id, line, parentId);
}

void ElementPositions::add(Entry e, values::PackedOptional<std::int64_t> id, values::PackedOptional<std::int64_t> line,
                           std::optional<std::int64_t> parentId) {
    // Tested before the orphan and id tables change, so a refused entry leaves nothing in them.
    if (size() >= max_size())
        throw values::IllegalStateException("Слишком много метаданных в отчёте: " + std::to_string(size() + 1));
    const Kind& k = kinds_[e.kind];
    if (parentId) {
        e.parent = findParent(*parentId, k.aggregateId);
        // The unresolved id is kept in its own list, so parentId() can still report it while
        // parent() answers kNone.
        if (e.parent == kNone) {
            e.flags |= kOrphan;
            e.parent = static_cast<std::uint32_t>(orphanParentIds_.size());
            orphanParentIds_.push_back(*parentId);
        }
    }
    const auto index = static_cast<std::uint32_t>(size());
    // Only ids that findParent cannot reach by slot are noted: id 9 at index 2 is stored as 9 ->
    // 2, replacing an earlier entry with id 9.
    if (id && !(id == std::int64_t{index} + 1)) irregularIds_[*id] = index;
    placeIdAndLine(e, index, id, line);
    entries_.push_back(e);
}

void ElementPositions::append(const Record& r) {
    Entry e;
    e.position = r.aggregatePosition;
    if (r.positionedStep) e.flags |= kPositioned;
    add(Kind{r.id, r.aggregateId, r.documentType, r.aggregateAttributeName, r.xmlName, r.pathStep}, e, r.idInDocument,
        r.xmlLine, r.parentId);
}

void ElementPositions::append(const ElementPosition& p, std::optional<std::int64_t> aggregateId) {
    Entry e;
    e.position = p.position;
    if (p.positionedStep) e.flags |= kPositioned;
    const std::optional<std::int64_t> parentId = p.parentId ? std::optional<std::int64_t>(p.parentId) : std::nullopt;
    // a walk's kinds follow from the table node and the step: most elements find theirs here
    // instead of hashing the whole kind
    const auto step = reinterpret_cast<std::uintptr_t>(&p.step.str());
    const std::uint64_t slot = (reinterpret_cast<std::uintptr_t>(p.node) * 0x9E3779B97F4A7C15ull) ^ step;
    // The top 8 bits of the product give 0 to 255, matching the 256 slots of walkKinds_; another
    // cache size needs another shift.
    WalkKind& cached = walkKinds_[(slot * 0x9E3779B97F4A7C15ull) >> 56];
    if (cached.node == p.node && cached.step == step && cached.aggregateId == aggregateId) {
        e.kind = cached.kind;
    } else {
        const Kind k{std::nullopt, aggregateId, kEfs1DocumentType, p.node->attribute, p.node->name, p.step};
        // Going through kindIndex() keeps a kind unique even after its cache slot was taken over
        // by another node or step.
        e.kind = kindIndex(k);
        cached = WalkKind{p.node, step, aggregateId, e.kind};
    }
    // the walk's parent is mostly the entry at its number, as add() would find it first
    const std::size_t count = size();
    // A shortcut with the result of add(): parentId 0, a parent that fails the checks below or a
    // full list falls through to add(), which searches or throws.
    if (p.parentId && p.parentId <= count && count < max_size()) {
        const std::uint32_t at = p.parentId - 1;
        const Entry& parent = entry(at);
        // an entry that keeps its line has its number (at + 1) as its id
        if ((!(parent.flags & kWide) || wide_[parent.line].idInDocument == std::int64_t{p.parentId}) &&
            kinds_[parent.kind].aggregateId == kinds_[e.kind].aggregateId) {
            e.parent = at;
            const auto index = static_cast<std::uint32_t>(count);
            if (!(p.idInDocument == std::uint64_t{index} + 1)) irregularIds_[std::int64_t{p.idInDocument}] = index;
            placeIdAndLine(e, index, std::int64_t{p.idInDocument}, p.line);
            entries_.push_back(e);
            return;
        }
    }
    add(e, std::int64_t{p.idInDocument}, p.line, parentId);
}

void ElementPositions::append(const ElementPositions& from) {
    // The count is fixed first, since `from` could be this same list and would grow during the
    // loop.
    const std::size_t count = from.size();
    for (std::size_t n = 0; n < count; ++n) {
        const auto i = static_cast<std::uint32_t>(n);
        Entry e = from.entry(i);
        // The other flags and the parent refer to slots of `from`; add() works them out anew. Id 1
        // appended at index 10 is no longer index + 1 and goes to wide_.
        e.flags &= kPositioned;
        e.parent = kNone;
        add(from.kind(i), e, from.idInDocument(i), from.line(i), from.parentId(i));
    }
}

void ElementPositions::setAggregateId(std::int64_t aggregateId) {
    // Both look-ups hold the old report id in their keys and would hand out wrong kinds.
    kindIndex_.clear();
    walkKinds_ = {};
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        // no reader yet: the kinds may change in place
        Kind& kind = const_cast<Kind&>(kinds_[k]);
        kind.aggregateId = aggregateId;
        // Kinds that differed only in the report id are now equal: the first keeps the index, the
        // others stay in kinds_ because entries still point to them.
        kindIndex_.try_emplace(kind, static_cast<std::uint32_t>(k));
    }
}

values::PackedOptional<std::int64_t> ElementPositions::parentId(std::uint32_t i) const {
    const Entry& e = entry(i);
    if (e.parent == kNone) return std::nullopt;
    if (e.flags & kOrphan) return orphanParentIds_[e.parent];
    return idInDocument(e.parent);
}

void ElementPositions::appendPathTo(std::uint32_t i, std::string& out) const {
    // the chain from the entry up, then its steps outermost first
    std::uint32_t chain[64];
    std::vector<std::uint32_t> more;
    std::size_t n = 0;
    // The first 64 links stay on the stack; only deeper chains allocate.
    for (std::uint32_t at = i; at != kNone && n < MAX_DEPTH; at = parent(at), ++n) {
        if (n < std::size(chain))
            chain[n] = at;
        else
            more.push_back(at);
    }
    for (std::size_t k = n; k-- > 0;) {
        // In a chain of 70, k = 69 is the outermost entry and is read from more[5].
        const std::uint32_t at = k < std::size(chain) ? chain[k] : more[k - std::size(chain)];
        const Entry& e = entry(at);
        out += kinds_[e.kind].step.view();
        if (e.flags & kPositioned) {
            out += '[';
            out += e.position ? std::to_string(*e.position) : std::string("null");
            out += ']';
        }
    }
}

std::optional<std::string> ElementPositions::path(std::uint32_t i) const {
    // Only the entry's own step decides: without one there is no path, whatever its parents have.
    if (kind(i).step.view().empty()) return std::nullopt;
    std::string out;
    out.reserve(96);
    appendPathTo(i, out);
    return out;
}

ElementPositions::Record ElementPositions::record(std::uint32_t i) const {
    const Entry& e = entry(i);
    const Kind& k = kind(i);
    Record r;
    r.id = k.id;
    r.aggregateId = k.aggregateId;
    r.documentType = k.documentType;
    r.idInDocument = idInDocument(i);
    r.aggregateAttributeName = k.attribute;
    r.aggregatePosition = e.position;
    r.xmlLine = line(i);
    r.xmlName = k.name;
    r.parentId = parentId(i);
    return r;
}

// The record carries no path step, so its path is built from the entry chain and passed along.
void ElementPositions::appendRecordTo(std::uint32_t i, std::string& out) const { record(i).appendTo(out, path(i)); }

}  // namespace mirt::report
