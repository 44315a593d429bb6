// On Windows the C++ allocation functions take their memory from a small set of private heaps,
// picked by the calling thread, instead of the one process heap behind malloc. The process
// heap is one lock that every allocation and release of every thread takes: with the check's
// pool running, the threads spend more time waiting for it than working (under Wine most of
// all, whose process heap has no per-thread front end). A block remembers its heap, so it may
// be released by any thread. Elsewhere the C library's allocator serves as it is.
#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace {

constexpr std::size_t kHeaps = 64;
// In front of every block: where its heap allocation starts and which heap holds it. Sixteen
// bytes keep the default alignment of new.
struct alignas(16) BlockHeader {
    void* start;
    HANDLE heap;
};
static_assert(sizeof(BlockHeader) == 16);

constinit std::atomic<HANDLE> heaps[kHeaps] = {};

HANDLE heapOfThisThread() {
    // Thread ids are multiples of four, handed out in sequence: the threads of one pool get
    // heaps of their own.
    auto& slot = heaps[(::GetCurrentThreadId() >> 2) % kHeaps];
    if (HANDLE heap = slot.load(std::memory_order_acquire)) return heap;
    HANDLE made = ::HeapCreate(0, 0, 0);
    if (!made) return ::GetProcessHeap();
    HANDLE expected = nullptr;
    if (slot.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return made;
    ::HeapDestroy(made);
    return expected;
}

void* tryAllocate(std::size_t size, std::size_t alignment) noexcept {
    const std::size_t extra = sizeof(BlockHeader) + (alignment > alignof(BlockHeader) ? alignment : 0);
    if (size > SIZE_MAX - extra) return nullptr;
    HANDLE heap = heapOfThisThread();
    void* start = ::HeapAlloc(heap, 0, size + extra);
    if (!start) return nullptr;
    auto user = reinterpret_cast<std::uintptr_t>(start) + sizeof(BlockHeader);
    if (alignment > alignof(BlockHeader)) user = (user + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
    auto* header = reinterpret_cast<BlockHeader*>(user) - 1;
    header->start = start;
    header->heap = heap;
    return reinterpret_cast<void*>(user);
}

void* allocate(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* p = tryAllocate(size, alignment)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return allocate(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

void release(void* p) noexcept {
    if (!p) return;
    const auto* header = static_cast<const BlockHeader*>(p) - 1;
    ::HeapFree(header->heap, 0, header->start);
}

constexpr std::size_t kDefault = alignof(BlockHeader);

}  // namespace

void* operator new(std::size_t size) { return allocate(size, kDefault); }
void* operator new[](std::size_t size) { return allocate(size, kDefault); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, kDefault); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, kDefault); }
void* operator new(std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }

#endif
