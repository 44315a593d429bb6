#include "platform/LastingMemory.h"

#include <array>
#include <cerrno>
#include <mutex>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace mirt::platform {

namespace lastingzone {
std::atomic<std::uintptr_t> begin{0};
std::atomic<std::uintptr_t> mapped{0};
}  // namespace lastingzone

namespace {

constexpr std::size_t kPage = 4096;
// The zone: at most this much, mapped so much at a time, each part right after the one before.
constexpr std::size_t kZoneBytes = std::size_t{256} << 20;
constexpr std::size_t kZonePages = kZoneBytes / kPage;
constexpr std::size_t kMapStep = std::size_t{256} << 10;
// Blocks of up to this many bytes share pages of their size; larger ones take whole pages, up to
// kLargestRun of them.
constexpr std::size_t kLargestSmall = 2048;
constexpr std::size_t kLargestRun = 256;

// The sizes of blocks that share pages, each a multiple of 16.
constexpr std::array<std::uint16_t, 28> kSmallSizes{16,  32,  48,  64,   80,   96,   112,  128, 144, 160,
                                                    176, 192, 208, 224,  240,  256,  320,  384, 448, 512,
                                                    640, 768, 896, 1024, 1280, 1536, 1792, 2048};

// The smallest size that holds `size` bytes aligned to `alignment` (a power of two, at most 2048),
// as its index; block offsets in a page are multiples of their size, so a power of two is aligned to
// itself.
std::size_t smallSizeFor(std::size_t size, std::size_t alignment) noexcept {
    for (std::size_t i = 0; i < kSmallSizes.size(); ++i) {
        const std::size_t s = kSmallSizes[i];
        if (s >= size && (alignment <= 16 || (s % alignment == 0 && (s & (s - 1)) == 0))) return i;
    }
    return kSmallSizes.size();
}

struct FreeBlock {
    FreeBlock* next;
};

// What a page of the zone holds: blocks of one small size (its index + 1), or the first page of a
// run of pages (kRun | their count); 0 where it is not given yet.
constexpr std::uint16_t kRun = 0x8000;

struct Zone {
    std::mutex mutex;
    bool failed = false;   // no more can be mapped: another mapping lies where the zone would grow
    std::size_t used = 0;  // bytes of the zone given to pages
    std::array<FreeBlock*, kSmallSizes.size()> freeSmall{};
    // the page being cut into blocks of each small size, and where its next block begins
    std::array<std::uintptr_t, kSmallSizes.size()> cutting{};
    std::array<std::uint16_t, kSmallSizes.size()> cutAt{};
    std::array<FreeBlock*, kLargestRun + 1> freeRuns{};
    std::array<std::uint16_t, kZonePages> pages{};
};

// constant-initialized where the mutex is (before any allocation of the program's own)
Zone zone;

#ifdef __linux__
// An address for the zone: with the randomness of this thread's stack, among addresses nothing else
// of the process is placed at (mimalloc's segments lie from 2 TiB up, the system's mappings near the
// top of the address space).
std::uintptr_t zoneAddress() noexcept {
    int local = 0;
    std::uint64_t mix = reinterpret_cast<std::uintptr_t>(&local) * 0x9E3779B97F4A7C15ull;
    mix ^= mix >> 29;
    return (std::uintptr_t{16} << 40) + ((mix % 16384) << 30);
}
#endif

// Maps `bytes` more of the zone; false where the system gives none there.
bool grow(Zone& z, std::size_t bytes) noexcept {
#ifdef __linux__
    if (z.failed || z.used + bytes > kZoneBytes) return false;
    const std::uintptr_t mappedNow = lastingzone::mapped.load(std::memory_order_relaxed);
    if (z.used + bytes <= mappedNow) return true;
    const std::size_t more = (z.used + bytes - mappedNow + kMapStep - 1) / kMapStep * kMapStep;
    const std::size_t step = std::min(more, kZoneBytes - mappedNow);
    std::uintptr_t at = lastingzone::begin.load(std::memory_order_relaxed);
    for (int tries = 0; mappedNow == 0 && tries < 8; ++tries) {
        at = zoneAddress() + (static_cast<std::uintptr_t>(tries) << 36);
        void* p = ::mmap(reinterpret_cast<void*>(at), step, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        // no memory now (the limit reached at a check's peak): the next allocation tries again
        if (p == MAP_FAILED && errno != EEXIST) return false;
        if (p == MAP_FAILED) continue;
        if (reinterpret_cast<std::uintptr_t>(p) != at) {
            // a system that does not know MAP_FIXED_NOREPLACE takes the address as a hint
            ::munmap(p, step);
            continue;
        }
        lastingzone::begin.store(at, std::memory_order_relaxed);
        lastingzone::mapped.store(step, std::memory_order_release);
        return z.used + bytes <= step;
    }
    if (mappedNow == 0) {
        z.failed = true;
        return false;
    }
    void* wanted = reinterpret_cast<void*>(at + mappedNow);
    void* p = ::mmap(wanted, step, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (p == MAP_FAILED && errno != EEXIST) return false;
    if (p != wanted) {
        if (p != MAP_FAILED) ::munmap(p, step);
        // something else lies there: what is mapped stays the zone
        z.failed = true;
        return false;
    }
    lastingzone::mapped.store(mappedNow + step, std::memory_order_release);
    return z.used + bytes <= mappedNow + step;
#else
    (void)z;
    (void)bytes;
    return false;
#endif
}

std::uint16_t& pageOf(Zone& z, std::uintptr_t at) noexcept {
    return z.pages[(at - lastingzone::begin.load(std::memory_order_relaxed)) / kPage];
}

// `count` pages: of the smallest free run that holds them, its rest a free run again, or newly
// given; their address, or 0.
std::uintptr_t takePages(Zone& z, std::size_t count) noexcept {
    for (std::size_t run = count; run <= kLargestRun; ++run) {
        FreeBlock* free = z.freeRuns[run];
        if (!free) continue;
        z.freeRuns[run] = free->next;
        const auto at = reinterpret_cast<std::uintptr_t>(free);
        if (run > count) {
            const std::uintptr_t rest = at + count * kPage;
            pageOf(z, rest) = static_cast<std::uint16_t>(kRun | (run - count));
            auto* restBlock = reinterpret_cast<FreeBlock*>(rest);
            restBlock->next = z.freeRuns[run - count];
            z.freeRuns[run - count] = restBlock;
        }
        return at;
    }
    if (!grow(z, count * kPage)) return 0;
    const std::uintptr_t at = lastingzone::begin.load(std::memory_order_relaxed) + z.used;
    z.used += count * kPage;
    return at;
}

}  // namespace

void* allocateLasting(std::size_t size, std::size_t alignment) noexcept {
    if (alignment > kPage || size > kLargestRun * kPage) return nullptr;
    if (size == 0) size = 1;
    Zone& z = zone;
    const std::lock_guard lock(z.mutex);
    if (size <= kLargestSmall && alignment <= kLargestSmall) {
        const std::size_t index = smallSizeFor(size, alignment);
        if (index < kSmallSizes.size()) {
            if (FreeBlock* free = z.freeSmall[index]) {
                z.freeSmall[index] = free->next;
                return free;
            }
            const std::size_t blockSize = kSmallSizes[index];
            if (!z.cutting[index] || z.cutAt[index] + blockSize > kPage) {
                const std::uintptr_t page = takePages(z, 1);
                if (!page) return nullptr;
                pageOf(z, page) = static_cast<std::uint16_t>(index + 1);
                z.cutting[index] = page;
                z.cutAt[index] = 0;
            }
            void* block = reinterpret_cast<void*>(z.cutting[index] + z.cutAt[index]);
            z.cutAt[index] = static_cast<std::uint16_t>(z.cutAt[index] + blockSize);
            return block;
        }
    }
    const std::size_t count = (size + kPage - 1) / kPage;
    const std::uintptr_t run = takePages(z, count);
    if (!run) return nullptr;
    pageOf(z, run) = static_cast<std::uint16_t>(kRun | count);
    return reinterpret_cast<void*>(run);
}

void freeLasting(void* p) noexcept {
    Zone& z = zone;
    const std::lock_guard lock(z.mutex);
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const std::uint16_t page = pageOf(z, at / kPage * kPage);
    auto* block = static_cast<FreeBlock*>(p);
    if (page & kRun) {
        const std::size_t count = page & ~kRun;
        block->next = z.freeRuns[count];
        z.freeRuns[count] = block;
    } else if (page != 0) {
        block->next = z.freeSmall[page - 1];
        z.freeSmall[page - 1] = block;
    }
}

std::size_t lastingZoneBytes() noexcept { return lastingzone::mapped.load(std::memory_order_relaxed); }

}  // namespace mirt::platform
