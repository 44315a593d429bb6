#pragma once

#include <cstddef>
#include <cstdint>

namespace mirt::platform {

// Mappings of their own, in a band of the address space that neither the system's own placement
// (down from below the stack) nor mimalloc's segments (up from 2 TiB) reach: the room a mapping
// gives back of itself stays free (no other mapping comes there), so that it can be mapped again in
// place. Linux only; elsewhere nothing is mapped apart.

// Where the band lies: from kApartFrom (its start is drawn within its first 4 TiB), kApartReach long.
inline constexpr std::uintptr_t kApartFrom = std::uintptr_t{64} << 40;
inline constexpr std::uintptr_t kApartReach = std::uintptr_t{20} << 40;

// Whether `p` lies in the band: of a mapping apart, on Linux; elsewhere nothing is.
inline bool inTheBand(const void* p) noexcept {
#ifdef __linux__
    return reinterpret_cast<std::uintptr_t>(p) - kApartFrom < kApartReach;
#else
    (void)p;
    return false;
#endif
}

// `bytes` (whole pages) mapped apart, read and write, or nullptr: no memory, or no free place in
// the band (the caller takes its memory where it would without).
char* mapApart(std::size_t bytes) noexcept;

// The system's page.
std::size_t pageBytes() noexcept;

}  // namespace mirt::platform
