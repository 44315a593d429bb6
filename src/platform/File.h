#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mirt::platform {

// std::fopen for a path of any characters (on Windows through the UTF-16 name).
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// A path from UTF-8 text: a command-line argument, an environment variable, a typed line, a
// setting. Every path made from text is made here: on Windows a path built from a std::string
// reads it in the ANSI code page.
std::filesystem::path pathFromText(std::string_view text);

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
enum class TargetKind { MISSING, REGULAR, DIRECTORY, OTHER };
TargetKind fileKind(const std::filesystem::path& path);
// The same, and where the path names nothing, why: ENOENT or ENOTDIR where nothing is there, another
// error where the path could not be looked at (too long for the system, a folder on the way that may
// not be searched).
TargetKind fileKind(const std::filesystem::path& path, std::error_code& error);

// What the path itself is, a symbolic link at its end not followed: LINK for a link (on Windows
// also a junction), else what fileKind answers.
enum class FileKind { MISSING, REGULAR, DIRECTORY, OTHER, LINK };
FileKind entryKind(const std::filesystem::path& path);

// Whether an open follows a symbolic link at the end of the path.
enum class AtLink { FOLLOW, REFUSE };

// How a regular file is opened: to read, or to append to (created when missing).
enum class OpenMode { READ, APPEND };

// Opens a regular file without ever waiting on what it finds: what is plainly no regular file (a
// folder, a pipe, a socket, a device; a link, with AtLink::REFUSE) is not opened at all, and what
// turns out to be none once open is not kept open; both give nullptr, as a failed open does. The
// file stays the one opened whatever the path names later, and others may still read, write,
// rename and remove it while it is open (on Windows too). Where nothing is opened, `kind` (when
// given) tells what the path names: DIRECTORY, OTHER, or MISSING when it could not be opened
// (errno says why).
std::FILE* openRegularFile(const std::filesystem::path& path, OpenMode mode, AtLink link, TargetKind* kind = nullptr);

// How a path failed to serve as a file.
enum class FileUse { READ, WRITE, LIST };

// Why a file could not be read (READ), written (WRITE) or a folder listed (LIST), in the language
// of the program's messages: a path that names a folder or a device where a file should be (see
// openRegularFile's `kind`), or the error the system gave (an errno, or on Windows also a system
// error; one that no file operation gives is named with its errno name or code).
std::string failureReason(TargetKind kind, FileUse use);
std::string failureReason(const std::error_code& error, FileUse use);

// The errno a failure of a file operation stands for (on Windows also that of a system error), 0
// for one that stands for none.
int errnoOf(const std::error_code& error);

// Creates the folder and the folders above it that are missing (on Windows for a path of any length
// the system takes). Throws std::system_error.
void createDirectories(const std::filesystem::path& folder);

// An entry of a folder, and what it names, links followed (MISSING for a link that leads nowhere).
struct FolderEntry {
    std::filesystem::path path;
    TargetKind kind = TargetKind::MISSING;
};

// The entries directly in the folder whose file names `wanted` keeps, each with what it names (on
// Windows for a path of any length the system takes). Throws std::filesystem::filesystem_error when
// the folder cannot be opened or read to its end, or when an entry of it cannot be looked at (a
// folder whose names may be read but not searched): a folder never passes for an empty one.
std::vector<FolderEntry> listFolder(const std::filesystem::path& folder,
                                    const std::function<bool(const std::filesystem::path& name)>& wanted);

// Creates a file of one byte in the folder and removes it again, as a protocol write would begin
// (on Linux the file has no name): throws std::system_error when no file can be created or written
// there (no permission to write, a read-only or a full disk).
void probeFolderWrite(const std::filesystem::path& folder);

// Creates the file `path` for writing, where nothing is yet (nothing there is followed or
// replaced), with the permissions of the open file `like` at most (on Windows its access list,
// none of the folder's inheritable entries added; on a file system that keeps no access lists,
// such as FAT, what every file there has); answers its descriptor (as open() and _wopen() do), or
// -1.
int createFileLike(const std::filesystem::path& path, std::FILE* like);

// The file a path names, links followed: two paths of one file have equal identities.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};
// With AtLink::REFUSE a symbolic link at the end of the path has none.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path, AtLink link = AtLink::FOLLOW);

// Whether what a path names may be reached by another name: the path is a symbolic link (on Windows
// also a junction) or names a file of more than one hard link; also when it cannot be looked at.
bool hasOtherNames(const std::filesystem::path& path);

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

// How many names an open file has (hard links), as the file system has it now.
std::optional<std::uint64_t> openFileLinks(std::FILE* file);

// Moves an open file to the byte at `offset` (files of any size).
bool seekOpenFile(std::FILE* file, std::uint64_t offset);
// Cuts an open file to nothing; the handle stays usable.
bool truncateOpenFile(std::FILE* file);
// Appends `bytes` to an open file opened to append, whole or not at all: where the system takes only
// a part of them (a full disk, the file-size limit) the file is cut back to where it ended. Answers
// 0, or the errno of the failure. Safe only under the log's lock, which every writer of the log
// holds around its appends: the cut back would also take what another writer appended since the
// file's end was read.
int appendWhole(std::FILE* file, std::string_view bytes);

// Replaces `target` (a regular file, a link, a pipe or no file: nothing at the path is opened) by
// a file of `bytes` so that it is never seen half written: the bytes go to a temporary file in the
// target's folder, are flushed to disk and renamed over the target. On Linux the temporary file
// has no name until it is complete; else it is named ".<target name>.<process>-<n>.mirt-tmp" (of a
// long target name only its first part, so that the target's may be as long as a name can be) and
// locked (or held open without delete sharing) while written. Throws std::system_error.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Writes `bytes` into an existing file that is no regular file (a device, a pipe) as it is.
// Throws std::system_error.
void writeFileDirectly(const std::filesystem::path& target, std::string_view bytes);

// Whether a file name is that of a temporary file of writeFileAtomically.
bool isAtomicWriteTemporary(std::string_view fileName);

// Removes the temporary files of writeFileAtomically in the folder (regular files only, links not
// followed) whose writer is gone (no longer locked or open) and that were last written at least
// `minimumAge` ago; answers how many. Throws std::filesystem::filesystem_error, as listFolder does,
// when the folder cannot be listed.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds minimumAge);

// Ends the writes of writeFileAtomically in this process for good, for a process about to end (a
// run cut short): the named temporary files of the writes in progress are removed (on Windows one
// still open as the process ends), and a write that would name a file or put it in place from now
// on waits for the end of the process. Called once.
void abandonAtomicWrites();

// While one lives, the files writeFileAtomically puts in place on its thread are said in the log
// by its caller before it ends: from the moment such a file may be in place to the token's end its
// lines are owed, and awaitWritesSaid waits for them. A write whose temporary file abandonAtomicWrites
// removed never comes to its place and owes nothing.
class WritesSaid {
public:
    WritesSaid();
    ~WritesSaid();
    WritesSaid(const WritesSaid&) = delete;
    WritesSaid& operator=(const WritesSaid&) = delete;

private:
    friend struct WritesSaidAccess;
    WritesSaid* outer_;
    std::size_t owed_ = 0;  // files in place, or that may be, not yet said
};

// After abandonAtomicWrites: waits until every file put in place has been said, `atMost` at most
// (a caller stuck in its log is not waited for longer).
void awaitWritesSaid(std::chrono::milliseconds atMost);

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
