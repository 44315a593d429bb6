#pragma once

#include "platform/MemoryDocumentFile.h"

#include <filesystem>

namespace mirt::reading {

// How reading takes the input file: the whole file into memory, once per check.
class InputDocumentLoaderPort {
public:
    virtual ~InputDocumentLoaderPort() = default;
    virtual platform::MemoryDocumentFile loadFile(const std::filesystem::path& path) const = 0;
};

}  // namespace mirt::reading
