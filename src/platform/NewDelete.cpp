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
#include "platform/Process.h"

#include <cstdlib>

#ifdef __linux__
#include <malloc.h>
#include <sys/resource.h>
#endif

namespace {

// 0 until chosen, then 1 for mimalloc and 2 for the C library's.
int chosenHeap = 0;

bool underALimit() noexcept {
#ifdef __linux__
    struct rlimit limit {};
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA})
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
#endif
    return false;
}

// Chosen once, by the first block, before main and any thread.
int heap() noexcept {
    if (chosenHeap == 0) {
        const bool limited = underALimit();
#ifdef __linux__
        // an arena of a thread's own reserves 64 MiB of the address space at once
        if (limited) ::mallopt(M_ARENA_MAX, 1);
#endif
#ifdef MIRT_MIMALLOC_NEW_DELETE
        chosenHeap = limited && std::getenv(mirt::platform::kHeapOfAReportApart) ? 2 : 1;
#else
        chosenHeap = 2;
#endif
    }
    return chosenHeap;
}

}  // namespace

namespace mirt::platform {

bool heapGrowsByPages() noexcept {
#ifdef MIRT_MIMALLOC_NEW_DELETE
    return heap() == 2;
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

#ifdef _WIN32
// (Windows has no such limits: mimalloc alone)
void* block(std::size_t size) noexcept { return mi_malloc(size); }
void* block(std::size_t size, std::size_t alignment) noexcept { return mi_malloc_aligned(size, alignment); }
void release(void* p) noexcept { mi_free(p); }
#else
void* block(std::size_t size) noexcept { return heap() == 1 ? mi_malloc(size) : std::malloc(size); }

void* block(std::size_t size, std::size_t alignment) noexcept {
    if (heap() == 1) return mi_malloc_aligned(size, alignment);
    void* p = nullptr;
    return ::posix_memalign(&p, std::max(alignment, sizeof(void*)), size) == 0 ? p : nullptr;
}

void release(void* p) noexcept {
    if (heap() == 1)
        mi_free(p);
    else
        std::free(p);
}
#endif

// The memory, or nullptr once the new-handler (where one is set) has found none.
template <class... Alignment>
void* tried(std::size_t size, Alignment... alignment) {
    for (;;) {
        if (void* p = block(size, static_cast<std::size_t>(alignment)...)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) return nullptr;
        handler();
    }
}

template <class... Alignment>
void* allocated(std::size_t size, Alignment... alignment) {
    if (void* p = tried(size, alignment...)) return p;
    // before main nothing takes the failure
    if (!mirt::platform::mainBegun()) mirt::platform::endAStartWithoutMemory();
    throw std::bad_alloc();
}

template <class... Alignment>
void* allocatedOrNull(std::size_t size, Alignment... alignment) noexcept {
    try {
        return tried(size, alignment...);
    } catch (...) {
        return nullptr;
    }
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
