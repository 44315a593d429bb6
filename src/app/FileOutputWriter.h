#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace mirt::app {

// An output file that cannot be written ("Failed to write output file: <path>"); the cause is nested.
class OutputWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a write does with a symbolic link at the output path: FOLLOW writes the file the link
// names (the link stays), REPLACE puts the protocol file in the link's place.
enum class LinkAtOutput { FOLLOW, REPLACE };

// Writes a protocol file: missing folders are created, the bytes go to a temporary file in
// the target folder which is then renamed over the target, so a failed write never leaves a
// truncated protocol. A device or a pipe is written to directly.
class FileOutputWriter final {
public:
    void write(const std::filesystem::path& path, std::string_view bytes, LinkAtOutput link = LinkAtOutput::FOLLOW);
};

}  // namespace mirt::app
