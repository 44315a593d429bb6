#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace mirt::platform {

// std::fopen for a path of any characters (on Windows through the UTF-16 name); std::bad_alloc where
// the C library has no memory for the stream.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// Writes `bytes` into an existing file that is no regular file (a device, a pipe) as it is.
// Throws std::system_error.
void writeFileDirectly(const std::filesystem::path& target, std::string_view bytes);

// A path from UTF-8 text: a command-line argument, an environment variable, a typed line, a
// setting. Every path made from text is made here: on Windows a path built from a std::string
// reads it in the ANSI code page.
std::filesystem::path pathFromText(std::string_view text);

// `folder / name` for a relative `name` (a file name, as a rule), made as text and built once:
// libstdc++'s operator/= onto a path that ends in a separator leaves a half-made path to its clean-up
// where an allocation fails on the way. The program joins its paths here.
std::filesystem::path joinPath(const std::filesystem::path& folder, const std::filesystem::path& name);

// The absolute form of a path, as std::filesystem::absolute gives it (not normalised), made by
// joinPath; the path as it is where the working folder cannot be had.
std::filesystem::path absolutePath(const std::filesystem::path& path);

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
// Throws std::bad_alloc where the C library has no memory for the stream.
std::FILE* openRegularFile(const std::filesystem::path& path, OpenMode mode, AtLink link, TargetKind* kind = nullptr);
#ifndef _WIN32
// The regular file this process has open at `fd`, as a stream of its own to read from its start (on a
// descriptor of its own, which shares the offset); nullptr, errno set and `kind` (where given) telling
// what is open there, where it is no regular file or cannot be read so.
std::FILE* reopenRegularFile(int fd, TargetKind* kind = nullptr);
#endif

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
// The same, links followed, and where the path names nothing and yet something may be there, why: an
// error other than that nothing is there (ENOENT, ENOTDIR). Throws std::bad_alloc where the system
// had no memory to look.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path, std::error_code& error);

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

}  // namespace mirt::platform
