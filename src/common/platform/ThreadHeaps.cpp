// On Windows the C++ allocation functions take their memory from a small set of private heaps,
// picked by the calling thread, instead of the one process heap behind malloc. The process
// heap is one lock that every allocation and release of every thread takes: with the check's
// pool running, the threads spend more time waiting for it than working (under Wine most of
// all, whose process heap has no per-thread front end and is slow even for one thread). Small
// blocks are kept in free lists by size, so that most allocations never reach a heap. A block
// remembers where it came from, so it may be released by any thread. Elsewhere the C library's
// allocator serves as it is.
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

constexpr std::size_t kSlots = 64;
constexpr std::size_t kGrain = 16;
constexpr std::size_t kSmallClasses = 32;  // blocks of up to 512 bytes
constexpr std::size_t kRefillBytes = 32 * 1024;

// In front of every block. A small block has no start: `info` is its size class, and released
// it goes to a free list for its size. A large block was allocated on its own: `start` is where
// its heap allocation begins, `info` the heap. Sixteen bytes keep the default alignment of new.
struct alignas(16) BlockHeader {
    void* start;
    std::uintptr_t info;
};
static_assert(sizeof(BlockHeader) == kGrain);

struct FreeBlock {
    FreeBlock* next;
};

// What the threads that map to one slot share: a heap and free lists of small blocks, behind a
// spin lock that only such threads contend for. Small blocks are carved from the heap in runs
// and never returned to it: a thread reuses them, whichever thread allocated them.
struct alignas(64) Slot {
    std::atomic<bool> busy{false};
    std::atomic<HANDLE> heap{nullptr};
    FreeBlock* free[kSmallClasses] = {};
};

constinit Slot slots[kSlots];

Slot& slotOfThisThread() {
    // Thread ids are multiples of four, handed out in sequence: the threads of one pool get
    // slots of their own.
    return slots[(::GetCurrentThreadId() >> 2) % kSlots];
}

HANDLE heapOf(Slot& slot) {
    if (HANDLE heap = slot.heap.load(std::memory_order_acquire)) return heap;
    HANDLE made = ::HeapCreate(0, 0, 0);
    if (!made) return ::GetProcessHeap();
    HANDLE expected = nullptr;
    if (slot.heap.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return made;
    ::HeapDestroy(made);
    return expected;
}

class SlotLock {
public:
    explicit SlotLock(Slot& slot) : slot_(slot) {
        for (unsigned spins = 0; slot_.busy.exchange(true, std::memory_order_acquire);) {
            while (slot_.busy.load(std::memory_order_relaxed)) {
                if (++spins < 64) YieldProcessor();
                else ::SwitchToThread();
            }
        }
    }
    ~SlotLock() { slot_.busy.store(false, std::memory_order_release); }
    SlotLock(const SlotLock&) = delete;
    SlotLock& operator=(const SlotLock&) = delete;

private:
    Slot& slot_;
};

void* trySmall(std::size_t size) noexcept {
    const std::size_t sizeClass = size ? (size - 1) / kGrain : 0;
    Slot& slot = slotOfThisThread();
    SlotLock lock(slot);
    FreeBlock*& head = slot.free[sizeClass];
    if (!head) {
        const std::size_t stride = kGrain + (sizeClass + 1) * kGrain;
        const std::size_t count = kRefillBytes / stride;
        auto* run = static_cast<char*>(::HeapAlloc(heapOf(slot), 0, count * stride));
        if (!run) return nullptr;
        for (std::size_t i = count; i-- > 0;) {
            auto* header = reinterpret_cast<BlockHeader*>(run + i * stride);
            header->start = nullptr;
            header->info = sizeClass;
            auto* block = reinterpret_cast<FreeBlock*>(header + 1);
            block->next = head;
            head = block;
        }
    }
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void* tryAllocate(std::size_t size, std::size_t alignment) noexcept {
    if (alignment <= kGrain && size <= kSmallClasses * kGrain) return trySmall(size);
    const std::size_t extra = sizeof(BlockHeader) + (alignment > kGrain ? alignment : 0);
    if (size > SIZE_MAX - extra) return nullptr;
    HANDLE heap = heapOf(slotOfThisThread());
    void* start = ::HeapAlloc(heap, 0, size + extra);
    if (!start) return nullptr;
    auto user = reinterpret_cast<std::uintptr_t>(start) + sizeof(BlockHeader);
    if (alignment > kGrain) user = (user + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
    auto* header = reinterpret_cast<BlockHeader*>(user) - 1;
    header->start = start;
    header->info = reinterpret_cast<std::uintptr_t>(heap);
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
    if (header->start) {
        ::HeapFree(reinterpret_cast<HANDLE>(header->info), 0, header->start);
        return;
    }
    Slot& slot = slotOfThisThread();
    SlotLock lock(slot);
    auto* block = static_cast<FreeBlock*>(p);
    block->next = slot.free[header->info];
    slot.free[header->info] = block;
}

constexpr std::size_t kDefault = kGrain;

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
