#pragma once

#include "platform/MemoryDocumentFile.h"

#include <filesystem>
#include <functional>

namespace mirt::reading {

// How reading takes the input file (InputFileLoader::loadFile): the whole file into memory, once per check.
using InputDocumentLoaderPort = std::function<platform::MemoryDocumentFile(const std::filesystem::path& path)>;

}  // namespace mirt::reading
