#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace mirt::platform {

// The place of lasting memory (values::LastingAllocations): a zone of its own, its pages mapped one
// after another and never given back, apart from the allocator's segments.

// `size` bytes aligned to `alignment` (at most a page) from the lasting zone, or nullptr where it
// has none to give (the zone full, an alignment or size it does not serve: at most 1 MiB).
void* allocateLasting(std::size_t size, std::size_t alignment) noexcept;

// Whether `p` was given by allocateLasting.
inline bool isLasting(const void* p) noexcept;

// Takes back a block allocateLasting gave, for the zone's next allocations.
void freeLasting(void* p) noexcept;

// The bytes the lasting zone has mapped.
std::size_t lastingZoneBytes() noexcept;

namespace lastingzone {
// The zone's first byte and the bytes mapped from it; both 0 until it is first used.
extern std::atomic<std::uintptr_t> begin;
extern std::atomic<std::uintptr_t> mapped;
}  // namespace lastingzone

inline bool isLasting(const void* p) noexcept {
    const auto at = reinterpret_cast<std::uintptr_t>(p) - lastingzone::begin.load(std::memory_order_relaxed);
    return at < lastingzone::mapped.load(std::memory_order_relaxed);
}

}  // namespace mirt::platform
