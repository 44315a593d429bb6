#pragma once

#include "platform/MappingApart.h"

#include <atomic>
#include <cstddef>

namespace mirt::platform {

// Under a limit of memory, the blocks of operator new that mimalloc has no room for: where its heap
// would need another segment (32 MiB at once) and the limit has not that room, a block is served
// from small mappings apart instead (MappingApart.h): one shared by the blocks that fit, grown in
// place a page at a time to a MiB, or a mapping of the block's own, each unmapped as its last block
// goes. So a check that needs a little more than its segments hold takes that little of the limit,
// not a segment: the floor of a report follows what it holds, not the steps of its heap (which a few
// bytes more of a path's length could cross). While they are in use mimalloc is kept from the system
// (its option limit_os_alloc, MimallocNewDelete.cpp), so that each block does not ask the system for
// a segment in vain; it asks again before each new mapping of these and wherever room goes back
// (letTheHeapGrow: a mapping apart unmapped). Linux only, and under a limit only.

// A block of `size` bytes at `alignment` (a power of two below 1 MiB), or nullptr: no limit, or no
// room. Before a new mapping `retry` is asked for the block (mimalloc, let to ask the system again),
// and its block, where it has one, is the answer.
void* overflowAllocate(std::size_t size, std::size_t alignment, void* (*retry)(std::size_t, std::size_t)) noexcept;

// Whether a block was ever served: until then no block is one of these.
extern std::atomic<bool> overflowServed;

// Whether `p` is such a block: they alone of what operator new gives lie in the band. Looks at the
// band only once a block was served, which a delete without a limit then does not pay for.
inline bool inOverflow(const void* p) noexcept {
    return overflowServed.load(std::memory_order_relaxed) && inTheBand(p);
}

// Frees a block overflowAllocate gave.
void overflowFree(void* p) noexcept;

// Lets the heap ask the system for memory again, where the overflow has kept it from that: where room
// goes back to the system (a mapping apart given up).
void letTheHeapGrow() noexcept;

}  // namespace mirt::platform
