/*
 * Finds Moscow's offset in a table of changes ordered by UTC instant, by binary search for an
 * instant and by a backward walk for a local reading.
 */
#include "values/MoscowZone.h"

#include <algorithm>
#include <iterator>

namespace mirt::values {

namespace {

struct Transition {
    std::int64_t utc;
    std::int32_t offsetAfter;
};

#include "values/MoscowOffsetTable.inc"

std::int32_t offsetBefore(std::size_t i) { return i == 0 ? initialOffset : transitions[i - 1].offsetAfter; }

}  // namespace

std::int32_t MoscowZone::offsetAtInstant(std::int64_t epochSecond) {
    // Finds the first change later than the instant, so a change at exactly epochSecond already
    // counts as in force.
    auto it = std::upper_bound(std::begin(transitions), std::end(transitions), epochSecond,
                               [](std::int64_t t, const Transition& tr) { return t < tr.utc; });
    if (it == std::begin(transitions)) return initialOffset;
    return std::prev(it)->offsetAfter;
}

std::int32_t MoscowZone::offsetAtLocal(const LocalDateTime& local) {
    const std::int64_t l = local.epochSecond();
    constexpr std::size_t n = std::size(transitions);
    // Walk back from the latest change to the first one whose wall-clock span
    // starts at or before the reading.
    for (std::size_t i = n; i-- > 0;) {
        // The change instant read on the old and the new clock. Going from 10800 to 14400 at
        // instant U, readings from U+10800 up to U+14400 are skipped and take 10800.
        const std::int64_t before = transitions[i].utc + offsetBefore(i);
        const std::int64_t after = transitions[i].utc + transitions[i].offsetAfter;
        if (l >= std::max(before, after)) return transitions[i].offsetAfter;
        if (l >= std::min(before, after)) return offsetBefore(i);  // gap or overlap
    }
    return initialOffset;
}

}  // namespace mirt::values
