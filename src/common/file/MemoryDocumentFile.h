#pragma once

#include "common/file/DocumentFile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace common::file {

// The input document held in memory: the bytes of the whole file; every pass
// of reading opens its own stream over them.
class MemoryDocumentFile final : public DocumentFile {
public:
    MemoryDocumentFile() = default;
    // A copy of `bytes`.
    explicit MemoryDocumentFile(std::string_view bytes) : MemoryDocumentFile(withRoom(bytes.size())) {
        if (!bytes.empty()) std::memcpy(data_.get(), bytes.data(), bytes.size());
    }

    // Room for `size` bytes that are not cleared first, to be filled through buffer(): a file is
    // read straight into it (clearing megabytes of fresh memory costs more than the read).
    static MemoryDocumentFile withRoom(std::size_t size) {
        MemoryDocumentFile file;
        file.data_ = std::make_unique_for_overwrite<char[]>(size);
        file.size_ = size;
        return file;
    }
    char* buffer() { return data_.get(); }
    // Keeps the first `size` bytes only.
    void shrink(std::size_t size) { size_ = std::min(size, size_); }

    std::string_view getInputStream() const override { return bytes(); }
    std::string_view bytes() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

}  // namespace common::file
