#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace mirt::adapter {

// An output file that cannot be written ("Failed to write output file: <path>"); the cause is nested.
class OutputWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a protocol file: missing folders are created, the bytes go to a temporary file in
// the target folder which is then renamed over the target, so a failed write never leaves a
// truncated protocol. A symbolic link is followed to the file it names; a device or a pipe
// is written to directly.
class FileOutputWriter final {
public:
    void write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace mirt::adapter
