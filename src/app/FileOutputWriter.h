#pragma once

#include "platform/IoException.h"
#include "platform/OutputPlace.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace mirt::app {

// An output file that cannot be written ("Failed to write output file: <path>"); the cause is nested.
// An input-output failure: its text names the file and quotes no reason of it; error() is the
// system's error where the system refused the write.
class OutputWriteError : public platform::IoException {
public:
    explicit OutputWriteError(const std::string& message, std::error_code error = {})
        : platform::IoException(message, {}), error_(error) {}
    const std::error_code& error() const { return error_; }

private:
    std::error_code error_;
};

// What a write does with a symbolic link at the output path: FOLLOW writes the file the link
// names (the link stays) and a device or a pipe there in place, as for a path the user named;
// REPLACE, for a path the program made, puts the protocol file in the place of whatever is there
// (a link, a pipe, a socket, a device) without opening it.
enum class LinkAtOutput { FOLLOW, REPLACE };

// Writes a protocol file at its place (platform::OutputPlace): missing folders are created, the bytes
// go to a temporary file in the target folder which is then renamed into place, over nothing but the
// file the checks took, so a failed write never leaves a truncated protocol nor replaces what the
// checks did not see; a folder removed during the write is made again and the write tried once more.
// A device or a pipe the user named is written to directly. The first write into a folder removes the
// temporary files that interrupted writes left there. One writer serves a run, from one thread at a
// time. A want of memory throws std::bad_alloc; every other failure OutputWriteError, its cause
// nested.
class FileOutputWriter final {
public:
    void write(const platform::OutputPlace& place, std::string_view bytes);
    // The write of a path as it is now: whatever is there is replaced (with LinkAtOutput::FOLLOW a link
    // followed and a device or a pipe written into).
    void write(const std::filesystem::path& path, std::string_view bytes, LinkAtOutput link = LinkAtOutput::FOLLOW);

    // The folders whose leftovers were removed, by their paths: taken as cleared, a folder is not
    // listed for them again (another process of the run cleared it).
    const std::set<std::filesystem::path::string_type>& clearedFolders() const { return clearedFolders_; }
    template <class Texts>
    void takeAsCleared(const Texts& folders) {
        clearedFolders_.insert(folders.begin(), folders.end());
    }

private:
    std::set<std::filesystem::path::string_type> clearedFolders_;
};

}  // namespace mirt::app
