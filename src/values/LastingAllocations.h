#pragma once

#include <atomic>

namespace mirt::values {

// Marks what the thread allocates while one lives on it as lasting: made once in the middle of a
// check and kept to the end of the process (the parser's library and its schema sets, caches filled
// at first use, texts interned, the threads kept, a folder run's record of its reports). Under a
// limit of memory the program's allocator takes such memory from a place of its own
// (platform::allocateLasting), so that it keeps none of a check's memory from going back to the
// system as the check ends; elsewhere the mark changes nothing.
class LastingAllocations {
public:
    LastingAllocations() noexcept;
    ~LastingAllocations();
    LastingAllocations(const LastingAllocations&) = delete;
    LastingAllocations& operator=(const LastingAllocations&) = delete;

private:
    bool on_;
};

// What `make` gives, its allocations lasting: for a value made once and kept (a function's static).
template <class Make>
auto madeLasting(Make&& make) {
    const LastingAllocations lasting;
    return make();
}

// Has the marks count from now on: called once, before the program's threads, where lasting memory is
// to be taken apart.
void markLastingAllocations() noexcept;

namespace lasting {
// Whether the marks count (markLastingAllocations); the marks that live, on every thread: while there
// are none, no allocation asks its thread.
extern std::atomic<bool> counted;
extern std::atomic<int> marks;
bool markedHere() noexcept;
}  // namespace lasting

// Whether lasting memory is taken apart at all: where not, a mark changes nothing.
inline bool lastingAllocationsCounted() noexcept { return lasting::counted.load(std::memory_order_relaxed); }

// Whether what this thread allocates now is lasting.
inline bool allocatesLasting() noexcept {
    return lasting::marks.load(std::memory_order_relaxed) > 0 && lasting::markedHere();
}

}  // namespace mirt::values
