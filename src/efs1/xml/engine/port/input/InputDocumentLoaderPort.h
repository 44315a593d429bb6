#pragma once

#include "common/file/MemoryDocumentFile.h"

#include <string>

namespace efs1::xml::engine::port::input {

// How reading takes the input file: the whole file into memory, once per check.
class InputDocumentLoaderPort {
public:
    virtual ~InputDocumentLoaderPort() = default;
    virtual common::file::MemoryDocumentFile loadFile(const std::string& path) const = 0;
};

}  // namespace efs1::xml::engine::port::input
