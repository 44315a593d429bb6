#pragma once

#include <string>
#include <string_view>

namespace common::file {

// The input document held in memory: the bytes of the whole file; every pass
// of reading opens its own stream over them.
struct MemoryDocumentFile {
    std::string data;

    std::string_view bytes() const { return data; }
    bool operator==(const MemoryDocumentFile&) const = default;
};

}  // namespace common::file
