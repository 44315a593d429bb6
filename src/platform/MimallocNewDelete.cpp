// new and delete of the program served by mimalloc, on every thread. mimalloc's own operator new,
// built as C (Debian's shared library, the static one of the Windows build), aborts the process
// where it finds no memory and never sees a new-handler; these throw std::bad_alloc there, after
// the new-handler where one is set, as the standard's operator new does (before main, where nothing
// would take the failure, the start ends saying it had no memory). On Linux mimalloc also
// serves malloc, so that what C code allocates comes from the same heaps. Under a limit of memory a
// block mimalloc has no room for is had from OverflowHeap.h before the new-handler is called.
#ifdef MIRT_MIMALLOC_NEW_DELETE
#include "platform/OverflowHeap.h"
#include "platform/Process.h"

#include <mimalloc.h>

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// mimalloc's block, let to ask the system for a segment; kept from it again where it has none.
void* grown(std::size_t size, std::size_t alignment) {
    mirt::platform::letTheHeapGrow();
    void* p = mi_malloc_aligned(size, alignment);
    if (!p) mi_option_enable(mi_option_limit_os_alloc);
    return p;
}

// The memory, or nullptr once the new-handler (where one is set) has found none.
template <class... Alignment>
void* tried(std::size_t size, Alignment... alignment) {
    for (;;) {
        void* p = nullptr;
        if constexpr (sizeof...(Alignment) == 0)
            p = mi_malloc(size);
        else
            p = mi_malloc_aligned(size, static_cast<std::size_t>(alignment)...);
        if (p) return p;
        const std::size_t aligned =
            std::max<std::size_t>({__STDCPP_DEFAULT_NEW_ALIGNMENT__, static_cast<std::size_t>(alignment)...});
        if ((p = mirt::platform::overflowAllocate(size, aligned, grown))) return p;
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

// Frees a block of either.
void release(void* p) noexcept {
    if (mirt::platform::inOverflow(p))
        mirt::platform::overflowFree(p);
    else
        mi_free(p);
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
