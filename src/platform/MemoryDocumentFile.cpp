/*
 * Holds a document's bytes in one block, either a mapping of its own or an array from new[], and
 * lets pages already read leave memory until they are needed again. setReread has to come first,
 * since without its state giveBackBefore and takeBack return at once. giveBackBefore then extends
 * one contiguous range of pages gone, hashing each stretch before it goes; takeBack fills that
 * range again through the reread and compares hashes. One process-wide counter follows the blocks
 * as they are made, given back, mapped again and freed.
 */
#include "platform/MemoryDocumentFile.h"

#include "platform/MappingApart.h"
#include "platform/Process.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>

#define XXH_INLINE_ALL
#include <xxhash.h>
#endif

namespace mirt::platform {

struct MemoryDocumentFile::GivenBack {
    Reread reread;
    Changed changed;
    std::mutex mutex;
    // the bytes whose memory went, whole pages: [from, to)
    std::size_t from = 0, to = 0;
    // Set by the first takeBack and not cleared afterwards; only a new setReread starts afresh.
    bool takenBack = false;
#ifdef __linux__
    // of the bytes [from, to) as they were when they went
    XXH3_state_t digest;
#endif
};

namespace {
#ifdef __linux__
constexpr int kMappingFlags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
#endif

// Relaxed order is enough: the number stands alone and publishes no other data.
std::atomic<std::uint64_t> bytesHeld{0};
}  // namespace

std::uint64_t MemoryDocumentFile::heldBytes() noexcept { return bytesHeld.load(std::memory_order_relaxed); }

void MemoryDocumentFile::Release::operator()(char* bytes) const noexcept {
    // What was given back has already left the counter: of 100 pages held with 40 given back, only
    // 60 are subtracted here.
    bytesHeld.fetch_sub(held - givenBack, std::memory_order_relaxed);
#ifdef __linux__
    // One munmap covers the whole room even with holes in it, as unmapping pages already gone is
    // no error.
    if (mapped) {
        ::munmap(bytes, mapped);
        return;
    }
#endif
    delete[] bytes;
}

// The special members are defined here, where GivenBack is complete, because the unique_ptr to it
// needs that to delete it.
MemoryDocumentFile::MemoryDocumentFile() = default;

MemoryDocumentFile::MemoryDocumentFile(std::string_view bytes) : MemoryDocumentFile(withRoom(bytes.size())) {
    if (!bytes.empty()) std::memcpy(data_.get(), bytes.data(), bytes.size());
}

MemoryDocumentFile::MemoryDocumentFile(MemoryDocumentFile&&) noexcept = default;
MemoryDocumentFile& MemoryDocumentFile::operator=(MemoryDocumentFile&&) noexcept = default;
MemoryDocumentFile::~MemoryDocumentFile() = default;

MemoryDocumentFile MemoryDocumentFile::withRoom(std::size_t size) {
    MemoryDocumentFile file;
    if (size > kMappedAbove && underAMemoryLimit()) {
        // Rounded up to whole pages: with 4096-byte pages, 16777217 bytes become 4097 pages,
        // 16781312 bytes.
        const std::size_t bytes = (size + pageBytes() - 1) / pageBytes() * pageBytes();
        if (char* room = mapApart(bytes)) {
            file.data_ = std::unique_ptr<char[], Release>(room, Release{bytes, bytes, 0});
            file.size_ = size;
            bytesHeld.fetch_add(bytes, std::memory_order_relaxed);
            return file;
        }
    }
    file.data_ =
        std::unique_ptr<char[], Release>(std::make_unique_for_overwrite<char[]>(size).release(), Release{0, size, 0});
    file.size_ = size;
    bytesHeld.fetch_add(size, std::memory_order_relaxed);
    return file;
}

// Replaces the state without a lock, so it must not run beside giveBackBefore or takeBack.
void MemoryDocumentFile::setReread(Reread reread, Changed changed) {
    givenBack_ = std::make_unique<GivenBack>();
    givenBack_->reread = std::move(reread);
    givenBack_->changed = std::move(changed);
}

void MemoryDocumentFile::giveBackBefore(std::size_t offset) const {
#ifdef __linux__
    if (!givenBack_) return;
    GivenBack& g = *givenBack_;
    const std::lock_guard lock(g.mutex);
    if (g.takenBack) return;
    // the pages wholly inside the bytes, from the first one not given back yet
    const std::uintptr_t page = pageBytes();
    const auto start = reinterpret_cast<std::uintptr_t>(data_.get());
    // Inward rounding spares neighbours sharing the edge pages: with 4096-byte pages, start 4112
    // and offset 10000 give first 8192 and end 12288, recorded as [4080, 8176).
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + std::min(offset, size_)) / page * page;
    const std::uintptr_t from = g.to > g.from ? start + g.to : first;
    if (end <= from) return;
    // the digest goes on over these bytes only once they have gone
    XXH3_state_t digest;
    if (g.to == g.from)
        XXH3_64bits_reset(&digest);
    else
        XXH3_copyState(&digest, &g.digest);
    XXH3_64bits_update(&digest, reinterpret_cast<const void*>(from), end - from);
    // a mapping of its own gives the pages up; the allocator's memory keeps its pages, emptied
    const bool mapped = data_.get_deleter().mapped != 0;
    // On failure the recorded range and digest stay as they were, still matching what is really
    // gone.
    if ((mapped ? ::munmap(reinterpret_cast<void*>(from), end - from)
                : ::madvise(reinterpret_cast<void*>(from), end - from, MADV_DONTNEED)) != 0)
        return;
    if (mapped) {
        data_.get_deleter().givenBack += end - from;
        bytesHeld.fetch_sub(end - from, std::memory_order_relaxed);
    }
    XXH3_copyState(&g.digest, &digest);
    if (g.to == g.from) g.from = from - start;
    g.to = end - start;
#else
    (void)offset;
#endif
}

void MemoryDocumentFile::takeBack() const {
    if (!givenBack_) return;
    GivenBack& g = *givenBack_;
    const std::lock_guard lock(g.mutex);
    // Set before anything can throw, so a failed attempt also stops further giving back.
    g.takenBack = true;
    if (g.to > g.from) {
#ifdef __linux__
        if (data_.get_deleter().mapped) {
            void* wanted = data_.get() + g.from;
            void* at =
                ::mmap(wanted, g.to - g.from, PROT_READ | PROT_WRITE, kMappingFlags | MAP_FIXED_NOREPLACE, -1, 0);
            if (at != wanted) {
                // a system without MAP_FIXED_NOREPLACE takes the address as a hint
                if (at != MAP_FAILED) ::munmap(at, g.to - g.from);
                throw std::bad_alloc();
            }
            data_.get_deleter().givenBack -= g.to - g.from;
            bytesHeld.fetch_add(g.to - g.from, std::memory_order_relaxed);
        }
#endif
        // Runs under the mutex, so the callback must not call giveBackBefore or takeBack on this
        // document.
        g.reread(g.from, std::span<char>(data_.get() + g.from, g.to - g.from));
#ifdef __linux__
        // Hashing the range in one go equals the digest built up piece by piece over the same
        // bytes.
        if (XXH3_64bits(data_.get() + g.from, g.to - g.from) != XXH3_64bits_digest(&g.digest)) g.changed();
#endif
    }
    g.from = g.to = 0;
}

}  // namespace mirt::platform
