#pragma once

#include "common/file/DocumentFile.h"

#include <string>
#include <string_view>

namespace common::file {

// The input document held in memory: the bytes of the whole file; every pass
// of reading opens its own stream over them.
struct MemoryDocumentFile final : DocumentFile {
    std::string data;

    std::string_view getInputStream() const override { return data; }
    std::string_view bytes() const { return data; }
};

}  // namespace common::file
