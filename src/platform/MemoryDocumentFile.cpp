#include "platform/MemoryDocumentFile.h"

#include <cstdint>
#include <cstring>
#include <mutex>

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
    bool takenBack = false;
#ifdef __linux__
    // of the bytes [from, to) as they were when they went
    XXH3_state_t digest;
#endif
};

MemoryDocumentFile::MemoryDocumentFile() = default;

MemoryDocumentFile::MemoryDocumentFile(std::string_view bytes) : MemoryDocumentFile(withRoom(bytes.size())) {
    if (!bytes.empty()) std::memcpy(data_.get(), bytes.data(), bytes.size());
}

MemoryDocumentFile::MemoryDocumentFile(MemoryDocumentFile&&) noexcept = default;
MemoryDocumentFile& MemoryDocumentFile::operator=(MemoryDocumentFile&&) noexcept = default;
MemoryDocumentFile::~MemoryDocumentFile() = default;

MemoryDocumentFile MemoryDocumentFile::withRoom(std::size_t size) {
    MemoryDocumentFile file;
    file.data_ = std::make_unique_for_overwrite<char[]>(size);
    file.size_ = size;
    return file;
}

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
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data_.get());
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
    if (madvise(reinterpret_cast<void*>(from), end - from, MADV_DONTNEED) != 0) return;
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
    g.takenBack = true;
    if (g.to > g.from) {
        g.reread(g.from, std::span<char>(data_.get() + g.from, g.to - g.from));
#ifdef __linux__
        if (XXH3_64bits(data_.get() + g.from, g.to - g.from) != XXH3_64bits_digest(&g.digest)) g.changed();
#endif
    }
    g.from = g.to = 0;
}

}  // namespace mirt::platform
