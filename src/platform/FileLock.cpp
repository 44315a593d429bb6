/*
 * Opens or creates a lock file and takes an exclusive system lock on it, so that one holder at a
 * time gets past lock(). The constructor keeps the errno of a failed open, and lock() polls
 * tryLock() until it succeeds or the time is up. The handle stays open across lock() and unlock(),
 * and closing it in the destructor gives up a lock still held.
 */
#include "platform/FileLock.h"

#include "platform/FileInternals.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirt::platform {

namespace fs = std::filesystem;

#ifdef _WIN32

FileLock::FileLock(const fs::path& lockFile)
    : handle_(reinterpret_cast<std::intptr_t>(
          openRegular(lockFile, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, AtLink::REFUSE))),
      error_(valid() ? 0 : errnoOfOpen(lockFile, ::GetLastError())) {}

FileLock::~FileLock() {
    if (valid()) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool FileLock::valid() const { return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE; }

std::optional<std::uint64_t> FileLock::links() const {
    BY_HANDLE_FILE_INFORMATION info;
    if (!valid() || !::GetFileInformationByHandle(reinterpret_cast<HANDLE>(handle_), &info)) return std::nullopt;
    return info.nNumberOfLinks;
}

std::optional<FileIdentity> FileLock::identity() const {
    BY_HANDLE_FILE_INFORMATION info;
    if (!valid() || !::GetFileInformationByHandle(reinterpret_cast<HANDLE>(handle_), &info)) return std::nullopt;
    return identityOf(info);
}

bool FileLock::tryLock() {
    // Zeroed, it sets the range's start at offset 0; the lock covers one byte, which may lie past
    // the end of an empty file. unlock() must name the same range.
    OVERLAPPED whole{};
    return ::LockFileEx(reinterpret_cast<HANDLE>(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                        &whole);
}

void FileLock::unlock() {
    if (!valid()) return;
    OVERLAPPED whole{};
    ::UnlockFileEx(reinterpret_cast<HANDLE>(handle_), 0, 1, 0, &whole);
}

#else

// error_ is worked out from handle_, so the class must declare handle_ first.
FileLock::FileLock(const fs::path& lockFile)
    : handle_(openRegular(lockFile, O_RDWR | O_CREAT, AtLink::REFUSE)), error_(handle_ < 0 ? errno : 0) {}

FileLock::~FileLock() {
    if (valid()) ::close(static_cast<int>(handle_));
}

bool FileLock::valid() const { return handle_ >= 0; }

std::optional<std::uint64_t> FileLock::links() const {
    struct stat st;
    if (!valid() || ::fstat(static_cast<int>(handle_), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_nlink);
}

std::optional<FileIdentity> FileLock::identity() const {
    struct stat st;
    if (!valid() || ::fstat(static_cast<int>(handle_), &st) != 0) return std::nullopt;
    return identityOf(st);
}

bool FileLock::tryLock() {
    // A signal's interruption is retried at once; a lock held through another open of the file,
    // even in this process, answers false.
    while (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return false;
    return true;
}

void FileLock::unlock() {
    if (valid()) ::flock(static_cast<int>(handle_), LOCK_UN);
}

#endif

int FileLock::error() const { return error_; }

bool FileLock::lock(std::chrono::milliseconds wait) {
    if (!valid()) return false;
    // polled, not waited on in the system: a holder that never lets go (stopped, or someone
    // else's) costs `wait` and no more
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Pauses double from 50 to 2000 microseconds, the last cut to the time left: a wait of 1 ms
    // sleeps about 50, 100, 200, 400 and 250, then tries once more. A wait of zero still tries
    // once.
    for (auto pause = std::chrono::microseconds(50);; pause = std::min(pause * 2, std::chrono::microseconds(2000))) {
        if (tryLock()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    }
}

}  // namespace mirt::platform
