#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirt::platform {

// std::fopen for a path of any characters (on Windows through the UTF-16 name).
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// A path as valid UTF-8 text to show in a protocol or a log (path::string() uses the ANSI code
// page on Windows and fails on characters outside it): bytes of a name that are no UTF-8, or
// unpaired surrogates on Windows, become U+FFFD.
std::string utf8Path(const std::filesystem::path& path);

// A path as text for a log line or a failure's message: utf8Path with line breaks and the other
// control characters escaped (mirt::values::escapeControlCharacters), so that a name can never
// begin a line of its own.
std::string shownPath(const std::filesystem::path& path);

// What a path names, links followed: OTHER is a device, a pipe, a socket (on Windows also the
// reserved device names such as "NUL" or "CON"). MISSING also when the path cannot be examined.
enum class FileKind { MISSING, REGULAR, DIRECTORY, OTHER };
FileKind fileKind(const std::filesystem::path& path);

// Opens what a path names for reading ("rb") if it is a regular file, never waiting to: a pipe or
// a device is refused without being waited on (on Windows without being opened). The file stays
// the one opened whatever the path names later, and others may still read, write, rename and
// remove it while it is open (on Windows too). Null when it is not opened: `kind` then tells what
// the path names, MISSING when it could not be opened (errno says why).
std::FILE* openRegularFile(const std::filesystem::path& path, FileKind& kind);

// The file a path names, links followed: two paths of one file have equal identities.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

// Size of an open file as the file system has it now (other processes' writes included).
std::optional<std::uint64_t> openFileSize(std::FILE* file);

// What tells one state of a file from another, as the file system has it for an open file: the
// file itself, its size and the time of its last write (in the file system's own units).
struct FileState {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t lastWrite = 0;
    bool operator==(const FileState&) const = default;
};
std::optional<FileState> openFileState(std::FILE* file);

// Moves an open file to the byte at `offset` (files of any size).
bool seekOpenFile(std::FILE* file, std::uint64_t offset);
// Cuts an open file to nothing; the handle stays usable.
bool truncateOpenFile(std::FILE* file);

// Replaces `target` (a regular file or no file) by a file of `bytes` so that it is never seen
// half written: the bytes go to a temporary file in the target's folder, are flushed to disk and
// renamed over the target. On Linux the temporary file has no name until it is complete; else it
// is named ".<target name>.<process>-<n>.mirt-tmp" and locked (or held open without delete
// sharing) while written. Before writing, temporary files that an interrupted write left in the
// folder are removed. Throws std::system_error.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Writes `bytes` into an existing file that is no regular file (a device, a pipe) as it is.
// Throws std::system_error.
void writeFileDirectly(const std::filesystem::path& target, std::string_view bytes);

// Whether a file name is that of a temporary file of writeFileAtomically.
bool isAtomicWriteTemporary(std::string_view fileName);

// Removes the temporary files of writeFileAtomically in the folder whose writer is gone (no
// longer locked or open) and that were last written at least `minimumAge` ago; answers how many.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds minimumAge);

// An exclusive lock between processes, held on a lock file (created when missing). A file that
// cannot be opened gives a lock that does nothing.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool valid() const;
    void lock();  // blocks until held
    void unlock();

private:
    std::intptr_t handle_;
};

}  // namespace mirt::platform
