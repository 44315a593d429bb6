// The C++ allocation functions take their memory from a small set of slots, picked by the
// calling thread, instead of going to the C library's allocator for every block. Small blocks
// are kept in free lists by size, so that most allocations never reach a heap; a block
// remembers where it came from, so it may be released by any thread.
// - On Windows each slot has a private heap: the process heap is one lock that every
//   allocation and release of every thread takes, and with the check's pool running the threads
//   spend more time waiting for it than working (under Wine most of all, whose process heap has
//   no per-thread front end and is slow even for one thread).
// - On Linux the slots take their large blocks from malloc: glibc's own small-block cache is
//   short, and beyond it every allocation and release sorts, merges and splits chunks. Runs of
//   small blocks are cut from regions mapped a few megabytes at a time: taken from malloc one by
//   one, every run grew a thread's arena by a page or two, an mprotect call under the process's
//   memory-map lock, which the page faults of all the other threads wait for.
// - On Linux a thread claims a slot of its own while it lives, and uses it without the lock; the
//   threads beyond the slots, and a thread whose own slot was given back at its exit, share the
//   last slot under its lock.
// Under the sanitizers (and where MIRT_SYSTEM_ALLOCATOR is defined) the system's allocator
// serves as it is, so that the sanitizers see every block.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MIRT_SYSTEM_ALLOCATOR 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define MIRT_SYSTEM_ALLOCATOR 1
#endif
#endif

#if (defined(_WIN32) || defined(__linux__)) && !defined(MIRT_SYSTEM_ALLOCATOR)

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mman.h>

#include <cstdlib>
#include <thread>
#endif

#include "common/platform/Process.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace {

constexpr std::size_t kSlots = 64;
constexpr std::size_t kGrain = 16;
constexpr std::size_t kSmallClasses = 32;  // blocks of up to 512 bytes
constexpr std::size_t kRefillBytes = 8 * 1024;
#ifdef _WIN32
constexpr std::size_t kRegionBytes = kRefillBytes;  // a run is a heap allocation of its own
#else
constexpr std::size_t kRegionBytes = 4 * 1024 * 1024;  // mapped, its pages touched as runs are cut
#endif
static_assert(kRegionBytes % kRefillBytes == 0);

#ifdef _WIN32
// In front of every block. A small block has no start: `info` is its size class, and released
// it goes to a free list for its size. A large block was allocated on its own: `start` is where
// its heap allocation begins, `info` the heap. Sixteen bytes keep the default alignment of new.
struct alignas(16) BlockHeader {
    void* start;
    std::uintptr_t info;
};
static_assert(sizeof(BlockHeader) == kGrain);
bool isSmall(const BlockHeader& header) { return header.start == nullptr; }
std::size_t sizeClassOf(const BlockHeader& header) { return header.info; }
void markSmall(BlockHeader& header, std::size_t sizeClass) {
    header.start = nullptr;
    header.info = sizeClass;
}
#else
// In front of every block, one word as malloc's own: a small block's size class, shifted left
// and tagged with 1; a large block's start (even), where its malloc allocation begins. The
// header sits in the last word before a sixteen-byte boundary, so blocks keep the default
// alignment of new.
struct BlockHeader {
    std::uintptr_t info;
};
bool isSmall(const BlockHeader& header) { return (header.info & 1) != 0; }
std::size_t sizeClassOf(const BlockHeader& header) { return header.info >> 1; }
void markSmall(BlockHeader& header, std::size_t sizeClass) { header.info = (sizeClass << 1) | 1; }
#endif

// The bytes of a block's header that reach into its sixteen-byte step (none on Windows, eight on
// Linux): a small block of class k holds (k + 1) * kGrain minus these, and its stride is the
// header and that.
constexpr std::size_t kHeaderTail = sizeof(BlockHeader) % kGrain;
constexpr std::size_t kSmallLimit = kSmallClasses * kGrain - kHeaderTail;
constexpr std::size_t smallClassFor(std::size_t size) {
    return ((size ? size : 1) + kHeaderTail + kGrain - 1) / kGrain - 1;
}
constexpr std::size_t strideOf(std::size_t sizeClass) {
    return sizeof(BlockHeader) + (sizeClass + 1) * kGrain - kHeaderTail;
}
static_assert(smallClassFor(kSmallLimit) == kSmallClasses - 1);
static_assert(strideOf(smallClassFor(kSmallLimit)) - sizeof(BlockHeader) >= kSmallLimit);

struct FreeBlock {
    FreeBlock* next;
};

// What the threads that map to one slot share: a heap and free lists of small blocks, behind a
// spin lock that only such threads contend for. Small blocks are carved from the heap in runs
// and never returned to it: a thread reuses them, whichever thread allocated them.
#ifdef _WIN32
using Heap = HANDLE;
#else
using Heap = void*;  // malloc has one heap; the value is only carried along
#endif

struct alignas(64) Slot {
    std::atomic<bool> busy{false};
    std::atomic<Heap> heap{nullptr};
    FreeBlock* free[kSmallClasses] = {};
    char* region = nullptr;  // where the slot's next run is cut
    char* regionEnd = nullptr;
};

constinit Slot slots[kSlots];

#ifdef _WIN32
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

void* heapAllocate(Heap heap, std::size_t bytes) noexcept { return ::HeapAlloc(heap, 0, bytes); }
void heapRelease(Heap heap, void* start) noexcept { ::HeapFree(heap, 0, start); }
void* regionAllocate(Heap heap) noexcept { return heapAllocate(heap, kRegionBytes); }
void yieldThread() noexcept { ::SwitchToThread(); }
#else
// Which threads own the slots but the last, the shared one.
constexpr std::size_t kSharedSlot = kSlots - 1;
constinit std::atomic<bool> owned[kSharedSlot] = {};
constinit std::atomic<unsigned> nextSlot{0};
constexpr unsigned kNotPicked = kSlots;
constinit thread_local unsigned slotOfThread = kNotPicked;

// Gives the thread's own slot back when the thread ends; what the thread frees after that goes
// to the shared slot.
struct OwnSlot {
    unsigned index;
    ~OwnSlot() {
        slotOfThread = kSharedSlot;
        owned[index].store(false, std::memory_order_release);
    }
};

void pickSlot() {
    slotOfThread = kSharedSlot;
    const unsigned start = nextSlot.fetch_add(1, std::memory_order_relaxed);
    for (unsigned i = 0; i < kSharedSlot; ++i) {
        const unsigned index = (start + i) % kSharedSlot;
        if (!owned[index].exchange(true, std::memory_order_acq_rel)) {
            slotOfThread = index;
            static thread_local OwnSlot own{index};
            return;
        }
    }
}

Slot& slotOfThisThread() {
    if (slotOfThread == kNotPicked) pickSlot();
    return slots[slotOfThread];
}

bool ownsItsSlot() { return slotOfThread != kSharedSlot; }

Heap heapOf(Slot&) { return nullptr; }
void* heapAllocate(Heap, std::size_t bytes) noexcept { return std::malloc(bytes); }
void heapRelease(Heap, void* start) noexcept { std::free(start); }
void* regionAllocate(Heap) noexcept {
    void* region = ::mmap(nullptr, kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return region == MAP_FAILED ? nullptr : region;
}
void yieldThread() noexcept { std::this_thread::yield(); }
#endif

#ifdef _WIN32
bool ownsItsSlot() { return false; }
#endif

// Taken on a slot that other threads may use; a thread that owns its slot takes none.
class SlotLock {
public:
    explicit SlotLock(Slot& slot) : slot_(ownsItsSlot() ? nullptr : &slot) {
        if (!slot_) return;
        for (unsigned spins = 0; slot_->busy.exchange(true, std::memory_order_acquire);) {
            while (slot_->busy.load(std::memory_order_relaxed)) {
                if (++spins < 64) common::platform::spinPause();
                else yieldThread();
            }
        }
    }
    ~SlotLock() {
        if (slot_) slot_->busy.store(false, std::memory_order_release);
    }
    SlotLock(const SlotLock&) = delete;
    SlotLock& operator=(const SlotLock&) = delete;

private:
    Slot* slot_;
};

void* trySmall(std::size_t size) noexcept {
    const std::size_t sizeClass = smallClassFor(size);
    Slot& slot = slotOfThisThread();
    SlotLock lock(slot);
    FreeBlock*& head = slot.free[sizeClass];
    if (!head) {
        // the first header starts where the first block lands on a sixteen-byte boundary
        constexpr std::size_t offset = (kGrain - kHeaderTail) % kGrain;
        const std::size_t stride = strideOf(sizeClass);
        const std::size_t count = (kRefillBytes - offset) / stride;
        if (slot.region == slot.regionEnd) {
            auto* region = static_cast<char*>(regionAllocate(heapOf(slot)));
            if (!region) return nullptr;
            slot.region = region;
            slot.regionEnd = region + kRegionBytes;
        }
        char* run = slot.region;
        slot.region += kRefillBytes;
        for (std::size_t i = count; i-- > 0;) {
            auto* header = reinterpret_cast<BlockHeader*>(run + offset + i * stride);
            markSmall(*header, sizeClass);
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
    if (alignment <= kGrain && size <= kSmallLimit) return trySmall(size);
    const std::size_t align = alignment > kGrain ? alignment : kGrain;
#ifdef _WIN32
    const std::size_t extra = sizeof(BlockHeader) + (alignment > kGrain ? alignment : 0);
#else
    const std::size_t extra = align;  // malloc's blocks are sixteen-byte aligned
#endif
    if (size > SIZE_MAX - extra) return nullptr;
    Heap heap = heapOf(slotOfThisThread());
    void* start = heapAllocate(heap, size + extra);
    if (!start) return nullptr;
    auto user = reinterpret_cast<std::uintptr_t>(start) + sizeof(BlockHeader);
    user = (user + align - 1) & ~(std::uintptr_t{align} - 1);
    auto* header = reinterpret_cast<BlockHeader*>(user) - 1;
#ifdef _WIN32
    header->start = start;
    header->info = reinterpret_cast<std::uintptr_t>(heap);
#else
    header->info = reinterpret_cast<std::uintptr_t>(start);
#endif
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
    if (!isSmall(*header)) {
#ifdef _WIN32
        heapRelease(reinterpret_cast<Heap>(header->info), header->start);
#else
        heapRelease(nullptr, reinterpret_cast<void*>(header->info));
#endif
        return;
    }
    Slot& slot = slotOfThisThread();
    SlotLock lock(slot);
    auto* block = static_cast<FreeBlock*>(p);
    const std::size_t sizeClass = sizeClassOf(*header);
    block->next = slot.free[sizeClass];
    slot.free[sizeClass] = block;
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
