/*
 * Looks up elements in the position index of one report, limited to reportId and
 * kEfs1DocumentType. child asks for a name, position and parent id and raises an exception on a
 * miss. find selects entries by the last path step, then climbs parent links to check the earlier
 * steps, and gives an empty record on a miss.
 */
#include "model/ReportPositions.h"

#include <string>

namespace mirt::model {

namespace {

using ::mirt::report::ElementPositionIndex;
using ::mirt::report::ElementPositions;
using ::mirt::report::kEfs1DocumentType;

// Deeper than any report; stops a walk over entries that name each other as parents.
constexpr int MAX_DEPTH = 10'000;

// An entry without a name attribute matches no step.
bool sameStep(const PathStep& step, const ElementPositions& list, std::uint32_t i) {
    const auto& name = list.attribute(i);
    return list.position(i) == step.position && name && name->view() == step.name;
}

// Whether the steps before the last name ancestors of the entry, outermost first.
bool ancestorsMatch(const Path& path, const ElementPositions& list, std::uint32_t i) {
    // The path must not be empty, as size() - 1 would wrap; find returns before that. For path A,
    // B, C and an entry C under X under B under A, the walk skips X, takes B, then takes A and
    // succeeds.
    std::uint32_t ancestor = list.parent(i);
    int level = 0;
    for (std::size_t k = path.size() - 1; k-- > 0;) {
        // Taking the nearest match leaves the most ancestors for the outer steps, so no
        // backtracking is needed. Only skipped ancestors raise level.
        while (ancestor != ElementPositions::kNone && !sameStep(path[k], list, ancestor) && ++level < MAX_DEPTH)
            ancestor = list.parent(ancestor);
        if (ancestor == ElementPositions::kNone || level >= MAX_DEPTH) return false;
        ancestor = list.parent(ancestor);
    }
    return true;
}

}  // namespace

MetaRecord ReportPositions::child(std::string_view name, std::int32_t position,
                                  std::optional<std::int64_t> parentId) const {
    // Stays kNone without an index, so that case ends in the same exception.
    std::uint32_t found = ElementPositions::kNone;
    if (index) {
        index->childrenNamed(reportId, kEfs1DocumentType, parentId, name, position, [&](std::uint32_t e) {
            found = e;
            return false;
        });
    }
    if (found != ElementPositions::kNone) return MetaRecord{index, found};
    throw MetadataNotFoundException("Не найдены мета данные с именем, позицией и parentId: " + std::string(name) +
                                    ", " + std::to_string(position) + ", " +
                                    (parentId ? std::to_string(*parentId) : std::string("null")));
}

MetaRecord ReportPositions::find(const Path& path) const {
    if (!index || path.empty()) return {};
    const PathStep& last = path.back();
    const ElementPositionIndex::Range group = index->nameGroup(reportId, kEfs1DocumentType, last.name);
    const ElementPositionIndex::Range found = index->positions(group, last.position, last.position);
    if (found.begin == found.end) return {};
    if (path.size() > 1)
        for (std::uint32_t k = found.begin; k < found.end; ++k)
            if (ancestorsMatch(path, index->positions(), index->byName(k))) return MetaRecord{index, index->byName(k)};
    // Reached for a one-step path, or when no candidate has the wanted ancestors.
    return MetaRecord{index, index->byName(found.begin)};
}

}  // namespace mirt::model
