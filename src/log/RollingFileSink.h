#pragma once

#include "platform/File.h"
#include "platform/FileLock.h"
#include "platform/OwnFiles.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mirt::log {

// A line the live file did not take (a full disk), or a live file the sink may no longer write:
// its lock was not had within the wait, or the file gained another name.
class LogWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RollingPolicy {
    std::filesystem::path directory;  // holds the live file and archive/
    std::string baseName = "mirt-checker";
    std::uint64_t maxFileSize = 10ull * 1024 * 1024;
    int maxHistoryDays = 14;
    std::uint64_t totalSizeCap = 200ull * 1024 * 1024;
    // The longest wait for the lock: a write holds it for a line, a roll for the gzip of one full
    // file (well under a second at 10 MiB); a holder that keeps it longer is stopped (Ctrl+Z) or
    // is no sink at all, and lines do not wait on it past a pause a user still sees as a start.
    std::chrono::milliseconds lockWait{5000};
};

// The live log "<dir>/<base>.log", rolled when the local day changes and when it reaches
// maxFileSize into "<dir>/archive/<base>.YYYY-MM-DD.N.log.gz" (gzip, written under a
// temporary name and then renamed). After each roll archives older than maxHistoryDays are
// deleted, then the oldest while all archives exceed totalSizeCap. A failed archive write
// keeps the live file as it was. Not thread-safe: the caller serialises writes.
//
// Several processes may share the folder: every write holds a lock on "<dir>/<base>.log.lock",
// appends to the end of the live file, and takes the size from the file itself; a roll copies the
// live file into its archive and then empties it in place, so that no process writes into a file
// that is gone. A lock not had within lockWait ends the writing (LogWriteError). Rolls happen under
// the lock only, so a temporary archive that a roll finds is one an interrupted roll left: it is
// removed.
//
// Only a regular file with one name is written, rolled and emptied: the live file and the lock file
// are opened without following a link and without waiting on a pipe, a hard link at either is
// refused (a file elsewhere, or a snapshot's), a link at archive/ is not followed, and an archive
// is readable by no one the live file is not readable by (on Windows: it gets the live file's
// access list, not its folder's). While the sink holds them, they are the program's own files
// (platform::OwnFiles), which no protocol goes into.
class RollingFileSink {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Creates the folder and opens the live file for appending; throws std::runtime_error
    // with the reason when that fails, when the lock file cannot be opened, or when the live file
    // or the lock file is there but is no regular file or has another name.
    RollingFileSink(RollingPolicy policy, Clock clock);
    ~RollingFileSink();
    RollingFileSink(const RollingFileSink&) = delete;
    RollingFileSink& operator=(const RollingFileSink&) = delete;

    // Appends bytes as they are (already encoded), rolling first when due, then flushes; throws
    // LogWriteError with the reason when they cannot be written (a full disk, the lock not had in
    // time, a live file that gained another name): nothing is written then.
    void write(std::string_view bytes);

    const std::filesystem::path& livePath() const { return live_; }
    const std::filesystem::path& archiveDirectory() const { return archives_; }

private:
    void roll(std::uint64_t size);
    // Empty where the live file is compressed into `target`; else why not.
    std::string compressLiveFile(const std::filesystem::path& target);
    void cleanUp();
    void removeInterruptedRolls();
    std::string otherNames() const;
    int nextIndex(const std::string& datePart) const;
    void openLive(platform::TargetKind* kind = nullptr);

    RollingPolicy policy_;
    Clock clock_;
    // made once: a line written makes no path
    std::filesystem::path live_;
    std::filesystem::path archives_;
    std::filesystem::path lockFile_;
    platform::FileLock lock_;
    std::FILE* file_ = nullptr;
    std::uint64_t lastEnd_ = 0;  // where this process's last line ended
    std::uint64_t nextSizeCheck_;
    std::chrono::sys_days periodDay_;
    platform::OwnFiles own_;  // the live file and the lock file, as noted
};

}  // namespace mirt::log
