#pragma once

#include "platform/DocumentFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace mirt::platform {

// The input document held in memory: the bytes of the whole file; every pass
// of reading opens its own stream over them.
class MemoryDocumentFile final : public DocumentFile {
public:
    MemoryDocumentFile();
    // A copy of `bytes`.
    explicit MemoryDocumentFile(std::string_view bytes);
    MemoryDocumentFile(MemoryDocumentFile&&) noexcept;
    MemoryDocumentFile& operator=(MemoryDocumentFile&&) noexcept;
    ~MemoryDocumentFile() override;

    // Room for `size` bytes that are not cleared first, to be filled through buffer(): a file is
    // read straight into it (clearing megabytes of fresh memory costs more than the read). Under a
    // limit of memory, room of more than kMappedAbove bytes (which mimalloc would map apart too, the
    // largest block it serves from its segments) is mapped apart (MappingApart.h), so that what is
    // given back of it leaves the process's address space and data: the limit counts it no more.
    static MemoryDocumentFile withRoom(std::size_t size);
    static constexpr std::size_t kMappedAbove = std::size_t{16} << 20;

    // What the documents held take of a limit of memory now: their bytes, less what a mapping of its
    // own has given back.
    static std::uint64_t heldBytes() noexcept;
    char* buffer() { return data_.get(); }
    // Keeps the first `size` bytes only.
    void shrink(std::size_t size) { size_ = std::min(size, size_); }

    std::string_view getInputStream() const override { return bytes(); }
    std::string_view bytes() const { return {data_.get(), size_}; }

    // Fills `into` with the bytes at `offset` again, as the file had them; throws when it cannot.
    using Reread = std::function<void(std::size_t offset, std::span<char> into)>;
    // Throws the failure of bytes had again that are not the ones given back.
    using Changed = std::function<void()>;
    // From now on the memory of bytes may be given back, `reread` having them again; what it reads
    // is held to a digest of the bytes given back, `changed` failing when they differ.
    void setReread(Reread reread, Changed changed);

    // Whether giveBackBefore gives anything back on this system: elsewhere no reread is ever called.
#ifdef __linux__
    static constexpr bool givesMemoryBack = true;
#else
    static constexpr bool givesMemoryBack = false;
#endif

    // Whole pages of memory only, and on Linux only; without a reread nothing is given back. Pages
    // of a mapping of its own are unmapped, the others' memory released. Any thread; once taken
    // back, nothing is given back any more. takeBack maps the pages again where they were (throws
    // std::bad_alloc where the system gives no memory there) and reads them.
    void giveBackBefore(std::size_t offset) const override;
    void takeBack() const override;

private:
    struct GivenBack;
    // Frees the bytes: unmaps the `mapped` bytes of a mapping of its own, deletes the others (0). The
    // `held` bytes are counted as held (heldBytes) until then, less the `givenBack` of a mapping.
    struct Release {
        std::size_t mapped;
        std::size_t held;
        mutable std::size_t givenBack;
        void operator()(char* bytes) const noexcept;
    };

    std::unique_ptr<char[], Release> data_;
    std::size_t size_ = 0;
    std::unique_ptr<GivenBack> givenBack_;
};

}  // namespace mirt::platform
