// new and delete of the program, on every thread, served by mimalloc; but in a process that checks one
// report apart under a limit of memory (ReportApart.h), whose environment marks it so, by the C
// library's allocator with one arena, chosen as the first block is asked for: its heap grows by pages
// where mimalloc's takes segments of 32 MiB at once, so that such a report needs of the limit what it
// holds and more of the limit never fails where less passed. mimalloc's own operator new, built as C
// (Debian's shared library, the static one of the Windows build), aborts the process where it finds
// no memory and never sees a new-handler; these throw std::bad_alloc there, after the new-handler where
// one is set, as the standard's operator new does (before main, where nothing would take the failure,
// the start ends saying it had no memory). On Linux malloc is the C library's (CMakeLists.txt links
// it first); under a limit it keeps one arena, whose heap a thread takes no room of its own for.
// Once mimalloc is chosen a call of new or delete tests the choice and calls mimalloc, no more; the
// choice, the C library's heap and the failures are out of that way.
#include "platform/Process.h"

#include <cstdlib>

#ifdef __linux__
#include <malloc.h>
#include <sys/resource.h>
#endif

#ifdef MIRT_MIMALLOC_NEW_DELETE
namespace {

enum Heap : int { kUnchosen, kMimalloc, kCHeap };

// Written once, by the first block, before main and any thread; read by every call.
int chosenHeap = kUnchosen;

bool underALimit() noexcept {
#ifdef __linux__
    struct rlimit limit {};
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA})
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
#endif
    return false;
}

[[gnu::cold, gnu::noinline]] int choose() noexcept {
    const bool limited = underALimit();
#ifdef __linux__
    // an arena of a thread's own reserves 64 MiB of the address space at once
    if (limited) ::mallopt(M_ARENA_MAX, 1);
#endif
    chosenHeap = limited && std::getenv(mirt::platform::kHeapOfAReportApart) ? kCHeap : kMimalloc;
    return chosenHeap;
}

// Chosen once, by the first block, before main and any thread.
int heap() noexcept { return chosenHeap != kUnchosen ? chosenHeap : choose(); }

}  // namespace
#endif

namespace mirt::platform {

bool heapGrowsByPages() noexcept {
#ifdef MIRT_MIMALLOC_NEW_DELETE
    return heap() == kCHeap;
#else
    return false;
#endif
}

}  // namespace mirt::platform

#ifdef MIRT_MIMALLOC_NEW_DELETE
#include <mimalloc.h>

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// Whether mimalloc serves the blocks, chosen: the one test of a call.
inline bool mimallocServes() noexcept {
#ifdef _WIN32
    // (Windows has no such limits: mimalloc alone)
    return true;
#else
    return __builtin_expect(chosenHeap == kMimalloc, 1);
#endif
}

void* mimallocBlock(std::size_t size) noexcept { return mi_malloc(size); }
void* mimallocBlock(std::size_t size, std::align_val_t alignment) noexcept {
    return mi_malloc_aligned(size, static_cast<std::size_t>(alignment));
}

// A block of the heap chosen, choosing it where none is; nullptr where it has none.
#ifdef _WIN32
template <class... Alignment>
void* block(std::size_t size, Alignment... alignment) noexcept {
    return mimallocBlock(size, alignment...);
}
#else
void* block(std::size_t size) noexcept { return heap() == kMimalloc ? mimallocBlock(size) : std::malloc(size); }

void* block(std::size_t size, std::align_val_t alignment) noexcept {
    if (heap() == kMimalloc) return mimallocBlock(size, alignment);
    const std::size_t aligned = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    void* p = nullptr;
    return ::posix_memalign(&p, aligned, size) == 0 ? p : nullptr;
}
#endif

// The memory, or nullptr once the new-handler (where one is set) has found none; `refused` where
// mimalloc was asked already and had none.
template <class... Alignment>
void* tried(bool refused, std::size_t size, Alignment... alignment) {
    if (!refused)
        if (void* p = block(size, alignment...)) return p;
    for (;;) {
        const std::new_handler handler = std::get_new_handler();
        if (!handler) return nullptr;
        handler();
        if (void* p = block(size, alignment...)) return p;
    }
}

template <class... Alignment>
[[gnu::cold, gnu::noinline]] void* allocatedSlowly(bool refused, std::size_t size, Alignment... alignment) {
    if (void* p = tried(refused, size, alignment...)) return p;
    // before main nothing takes the failure
    if (!mirt::platform::mainBegun()) mirt::platform::endAStartWithoutMemory();
    throw std::bad_alloc();
}

template <class... Alignment>
[[gnu::cold, gnu::noinline]] void* allocatedOrNullSlowly(bool refused, std::size_t size,
                                                         Alignment... alignment) noexcept {
    try {
        return tried(refused, size, alignment...);
    } catch (...) {
        return nullptr;
    }
}

// new's block: mimalloc's at once where it serves them and has one, else the slow way's.
template <class... Alignment>
[[gnu::always_inline]] inline void* allocated(std::size_t size, Alignment... alignment) {
    if (mimallocServes()) {
        if (void* p = mimallocBlock(size, alignment...); __builtin_expect(p != nullptr, 1)) return p;
        return allocatedSlowly(true, size, alignment...);
    }
    return allocatedSlowly(false, size, alignment...);
}

template <class... Alignment>
[[gnu::always_inline]] inline void* allocatedOrNull(std::size_t size, Alignment... alignment) noexcept {
    if (mimallocServes()) {
        if (void* p = mimallocBlock(size, alignment...); __builtin_expect(p != nullptr, 1)) return p;
        return allocatedOrNullSlowly(true, size, alignment...);
    }
    return allocatedOrNullSlowly(false, size, alignment...);
}

// A block of the C library's heap; before the choice new has given none, and what is freed is nullptr.
[[gnu::cold, gnu::noinline]] void releasedSlowly(void* p) noexcept {
#ifndef _WIN32
    if (chosenHeap == kCHeap) std::free(p);
#else
    mi_free(p);
#endif
}

// delete: a tail call of mi_free where mimalloc serves the blocks.
[[gnu::always_inline]] inline void release(void* p) noexcept {
    if (mimallocServes()) return mi_free(p);
    releasedSlowly(p);
}

}  // namespace

void* operator new(std::size_t size) { return allocated(size); }
void* operator new[](std::size_t size) { return allocated(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocatedOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocatedOrNull(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocated(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocated(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocatedOrNull(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocatedOrNull(size, alignment);
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
#endif
