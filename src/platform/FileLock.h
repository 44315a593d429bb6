#pragma once

#include "platform/File.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace mirt::platform {

// An exclusive lock between processes, held on a lock file (created when missing). Only a
// regular file is opened: a link, a pipe or a device is never waited on, and where nothing is
// opened valid() is false and error() holds the errno of the open.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool valid() const;
    int error() const;
    // How many names the lock file has (hard links), as the file system has it now.
    std::optional<std::uint64_t> links() const;
    // The lock file's identity, as the file open has it; none where it is not valid.
    std::optional<FileIdentity> identity() const;
    // Takes the lock, waiting at most `wait` for another holder to let it go; false when it is not
    // held then (or the lock is not valid).
    bool lock(std::chrono::milliseconds wait);
    void unlock();

private:
    bool tryLock();

    std::intptr_t handle_;
    int error_ = 0;
};

}  // namespace mirt::platform
