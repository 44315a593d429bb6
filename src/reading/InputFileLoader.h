#pragma once

#include "platform/KeptThreads.h"
#include "platform/MemoryDocumentFile.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::reading {

// Reads the whole input file; only valid UTF-8 (a byte-order mark allowed) is
// passed on, byte for byte. Otherwise mirt::platform::IoException
// "Failed to read input file: <path>".
class InputFileLoader {
public:
    InputFileLoader() = default;
    // Begins reading `readAhead` at once, on a kept thread, while the program starts: the
    // first loadFile of that path gets what that read gave (bytes or failure).
    explicit InputFileLoader(const std::optional<std::filesystem::path>& readAhead);
    InputFileLoader(const InputFileLoader&) = delete;
    InputFileLoader& operator=(const InputFileLoader&) = delete;
    ~InputFileLoader();  // waits for a read ahead that is still running

    platform::MemoryDocumentFile loadFile(const std::filesystem::path& path) const;

private:
    static platform::MemoryDocumentFile read(const std::filesystem::path& path);

    mutable std::mutex mutex_;
    mutable std::optional<std::filesystem::path> aheadPath_;
    mutable platform::KeptTask<platform::MemoryDocumentFile> ahead_;
};

// Position of the first byte that is not part of a well-formed UTF-8
// sequence (overlong forms, surrogates and code points above U+10FFFF
// included), or npos.
std::size_t findInvalidUtf8(std::string_view bytes);

// Why bytes whose first fault of UTF-8 is at `bad` are not read: the line and column of that byte
// as the parser counts them, and what the bytes say of their encoding where that is not UTF-8.
std::string notUtf8Reason(std::string_view bytes, std::size_t bad);

}  // namespace mirt::reading
