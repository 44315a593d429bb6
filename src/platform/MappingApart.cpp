#include "platform/MappingApart.h"

#include <atomic>
#include <cerrno>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace mirt::platform {

#ifdef __linux__

namespace {

// The band: 16 TiB from 64 TiB up, with a start drawn once from the randomness of the stack's place;
// each mapping takes the next stretch of it, in steps of a MiB, round again at its end.
constexpr std::uintptr_t kBandBytes = std::uintptr_t{16} << 40;
constexpr std::uintptr_t kStep = std::uintptr_t{1} << 20;
static_assert((std::uintptr_t{4096} << 30) + kBandBytes <= kApartReach);

std::uintptr_t bandStart() noexcept {
    static const std::uintptr_t start = [] {
        int local = 0;
        std::uint64_t mix = reinterpret_cast<std::uintptr_t>(&local) * 0x9E3779B97F4A7C15ull;
        mix ^= mix >> 29;
        return kApartFrom + ((mix % 4096) << 30);
    }();
    return start;
}

std::atomic<std::uintptr_t> nextInBand{0};

}  // namespace

char* mapApart(std::size_t bytes) noexcept {
    const std::uintptr_t stretch = (bytes + kStep - 1) / kStep * kStep;
    if (bytes == 0 || stretch >= kBandBytes / 2) return nullptr;
    // a place another mapping holds is passed over: a few tries, then none
    for (int tries = 0; tries < 8; ++tries) {
        std::uintptr_t offset = nextInBand.fetch_add(stretch, std::memory_order_relaxed) % kBandBytes;
        if (offset + stretch > kBandBytes) offset = 0;
        void* wanted = reinterpret_cast<void*>(bandStart() + offset);
        void* at = ::mmap(wanted, bytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
        if (at == wanted) return static_cast<char*>(at);
        if (at != MAP_FAILED) {
            // a system without MAP_FIXED_NOREPLACE takes the address as a hint
            ::munmap(at, bytes);
            continue;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

std::size_t pageBytes() noexcept {
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

#else

char* mapApart(std::size_t) noexcept { return nullptr; }

std::size_t pageBytes() noexcept { return 4096; }

#endif

}  // namespace mirt::platform
