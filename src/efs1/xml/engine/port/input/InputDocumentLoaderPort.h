#pragma once

#include "common/file/MemoryDocumentFile.h"

#include <filesystem>

namespace efs1::xml::engine::port::input {

// How reading takes the input file: the whole file into memory, once per check.
class InputDocumentLoaderPort {
public:
    virtual ~InputDocumentLoaderPort() = default;
    virtual common::file::MemoryDocumentFile loadFile(const std::filesystem::path& path) const = 0;
};

}  // namespace efs1::xml::engine::port::input
