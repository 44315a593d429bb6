/*
 * Counts live marks per thread and for the whole process, so that an allocation looks at its
 * thread's depth only while some mark exists.
 */
#include "values/LastingAllocations.h"

namespace mirt::values {

namespace lasting {
std::atomic<bool> counted{false};
std::atomic<int> marks{0};
}  // namespace lasting

namespace {
constinit thread_local int depth = 0;
}  // namespace

void markLastingAllocations() noexcept { lasting::counted.store(true, std::memory_order_relaxed); }

// on_ is fixed here, so the destructor undoes just what was counted, even if counting starts in
// between.
LastingAllocations::LastingAllocations() noexcept : on_(lastingAllocationsCounted()) {
    if (!on_) return;
    ++depth;
    lasting::marks.fetch_add(1, std::memory_order_relaxed);
}

LastingAllocations::~LastingAllocations() {
    if (!on_) return;
    lasting::marks.fetch_sub(1, std::memory_order_relaxed);
    --depth;
}

bool lasting::markedHere() noexcept { return depth > 0; }

}  // namespace mirt::values
