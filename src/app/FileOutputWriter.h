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

// Writes a protocol file at its place (platform::OutputPlace): missing folders are created, the bytes
// go to a temporary file in the target folder which is then put in place, over nothing but what the
// checks would take there (`regular` judges a regular file found then: another run's protocol goes, a
// report stays), so a failed write never leaves a truncated protocol nor replaces a report; a folder
// removed during the write is made again and the write tried once more. A device or a pipe the user
// named is written to directly. The first write into a folder removes the temporary files that
// interrupted writes left there; one that may hold a report goes back to its name or is said. What a
// write leaves aside (an earlier file it could not remove) is said as a warning. One writer serves a
// run, from one thread at a time. A want of memory throws std::bad_alloc; every other failure
// OutputWriteError, its cause nested.
class FileOutputWriter final {
public:
    void write(const platform::OutputPlace& place, std::string_view bytes, const platform::RegularTaken& regular = {});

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
