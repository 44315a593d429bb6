#include "platform/OverflowHeap.h"

#include "platform/Process.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#ifdef __linux__
#include <sys/mman.h>
#endif

#ifdef MIRT_MIMALLOC_NEW_DELETE
#include <mimalloc.h>
#endif

namespace mirt::platform {

std::atomic<bool> overflowServed{false};

void letTheHeapGrow() noexcept {
#ifdef MIRT_MIMALLOC_NEW_DELETE
    mi_option_disable(mi_option_limit_os_alloc);
#endif
}

#ifdef __linux__

namespace {

// At the start of each mapping, which lies on a MiB of the band: so a block's mapping is the MiB it
// lies in. Under the lock.
struct Mapping {
    std::size_t mapped;  // its bytes
    std::size_t used;    // its bytes given out, from its start
    std::size_t live;    // its blocks not freed
};

constexpr std::uintptr_t kMappingAlignment = std::uintptr_t{1} << 20;

std::mutex lock;
Mapping* shared = nullptr;  // the mapping blocks that fit go to

std::size_t roundedUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Where a block of `size` at `alignment` would end in `m`.
std::size_t endIn(const Mapping* m, std::size_t size, std::size_t alignment) {
    return roundedUp(m->used, alignment) + size;
}

// The block at the end of `m`'s bytes used, where it fits.
void* placedIn(Mapping* m, std::size_t size, std::size_t alignment) {
    const std::size_t at = roundedUp(m->used, alignment);
    if (at > m->mapped || m->mapped - at < size) return nullptr;
    m->used = at + size;
    ++m->live;
    overflowServed.store(true, std::memory_order_release);
    return reinterpret_cast<char*>(m) + at;
}

// `m` grown in place to `bytes` (whole pages, within the MiB it lies in, which no other mapping
// takes): so the mappings hold what their blocks take, to a page.
bool grown(Mapping* m, std::size_t bytes) {
    if (bytes > kMappingAlignment || ::mremap(m, m->mapped, bytes, 0) == MAP_FAILED) return false;
    m->mapped = bytes;
    return true;
}

Mapping* mapped(std::size_t bytes) {
    char* room = mapApart(bytes);
    if (!room) return nullptr;
    auto* m = reinterpret_cast<Mapping*>(room);
    *m = {.mapped = bytes, .used = sizeof(Mapping), .live = 0};
    return m;
}

// Whether the process runs under a limit of memory: asked once, where the heap first has no room (a
// process's limits are set as it begins).
bool limited() noexcept {
    static const bool underALimit = underAMemoryLimit();
    return underALimit;
}

}  // namespace

void* overflowAllocate(std::size_t size, std::size_t alignment, void* (*retry)(std::size_t, std::size_t)) noexcept {
    // not before main: a start whose heap has no segment at all (whose C library then has no memory
    // even for an exception) ends there, saying so
    if (alignment >= kMappingAlignment || size > (std::size_t{1} << 40) || !mainBegun() || !limited()) return nullptr;
    alignment = alignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : alignment;
    const std::lock_guard guard(lock);
    if (shared) {
        if (void* p = placedIn(shared, size, alignment)) return p;
        if (grown(shared, roundedUp(endIn(shared, size, alignment), pageBytes())))
            return placedIn(shared, size, alignment);
    }
    if (void* p = retry(size, alignment)) return p;
    // a mapping as large as its first block needs, which the blocks after it grow; one too large to
    // share is the block's own
    Mapping* m = mapped(roundedUp(roundedUp(sizeof(Mapping), alignment) + size, pageBytes()));
    if (!m) return nullptr;
    if (m->mapped <= kMappingAlignment / 2) shared = m;
    return placedIn(m, size, alignment);
}

void overflowFree(void* p) noexcept {
    auto* m = reinterpret_cast<Mapping*>(reinterpret_cast<std::uintptr_t>(p) & ~(kMappingAlignment - 1));
    const std::lock_guard guard(lock);
    if (--m->live != 0) return;
    if (m == shared) shared = nullptr;
    if (::munmap(m, m->mapped) == 0) letTheHeapGrow();
}

#else

void* overflowAllocate(std::size_t, std::size_t, void* (*)(std::size_t, std::size_t)) noexcept { return nullptr; }

void overflowFree(void*) noexcept {}

#endif

}  // namespace mirt::platform
