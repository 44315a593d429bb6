#pragma once

#include "platform/File.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace mirt::platform {

// Replaces `target` (a regular file, a link, a pipe or no file: nothing at the path is opened) by
// a file of `bytes` so that it is never seen half written: the bytes go to a temporary file in the
// target's folder, are flushed to disk and renamed over the target, and the folder is flushed after
// the rename (on Windows the rename is written through), so that the file stays in place after a
// power loss once this returns; a flush that fails fails the write, the file in place. On Linux the temporary file
// has no name until it is complete; else it is named ".<target name>.<process>-<n>.mirt-tmp" (of a
// long target name only its first part, so that the target's may be as long as a name can be) and
// locked (or held open without delete sharing) while written. Throws std::system_error.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

#ifdef _WIN32
// The same, where the file goes into place only over `replaces` (its identity as the caller took it:
// it must be the file there) or, where that is none, only where nothing is at the target (a rename
// that does not replace); else EEXIST.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const std::optional<FileIdentity>& replaces);
#else
// writeFileAtomically into the open folder `folder` (a descriptor, O_PATH will do) at `name`, where
// the file goes into place only over `replaces` (its identity as the caller took it: it must be the
// one there) or, where that is none, only where nothing is at the name: a rename that does not
// replace (a link and an unlink where the file system has none); else EEXIST.
void writeFileAtomicallyAt(int folder, const std::filesystem::path& name, std::string_view bytes,
                           const std::optional<FileIdentity>& replaces);
// probeFolderWrite and removeStaleTemporaries in an open folder.
void probeFolderWriteAt(int folder);
std::size_t removeStaleTemporariesAt(int folder, std::chrono::seconds minimumAge);
#endif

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

// Creates a file of one byte in the folder and removes it again, as a protocol write would begin
// (on Linux the file has no name): throws std::system_error when no file can be created or written
// there (no permission to write, a read-only or a full disk).
void probeFolderWrite(const std::filesystem::path& folder);

}  // namespace mirt::platform
