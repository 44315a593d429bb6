#pragma once

#include "platform/File.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace mirt::platform {

// How a write takes what it finds at its name as its file goes into place, which may be other than
// what the checks found there (another run's protocol put there since, a file the checks took
// changed): a regular file goes where `regular` lets it go (it is handed the file open to read, or
// none and why it could not be opened, and throws the refusal in the caller's words); a link, a pipe,
// a socket or a device where `others` says so; anything else only where it is `replaces`, the file
// the checks took. What may not go stays where it was, or is put back there.
using RegularTaken = std::function<void(std::FILE* file, const std::error_code& unopened)>;
struct TakenAtTheName {
    std::optional<FileIdentity> replaces;
    RegularTaken regular;
    bool others = false;
};

// A file a write put out of its name and left at a temporary's name of the folder, `at`, and why
// it stays there (the system's error; none where another file was put at the name meanwhile).
struct LeftAside {
    std::filesystem::path at;
    std::error_code why;
};

// A write that failed and left what it put out of its name at a temporary's name (LeftAside).
class LeftAsideError : public std::system_error {
public:
    LeftAsideError(LeftAside left, const std::string& what)
        : std::system_error(left.why ? left.why : std::make_error_code(std::errc::file_exists), what),
          left_(std::move(left)) {}
    const LeftAside& left() const noexcept { return left_; }

private:
    LeftAside left_;
};

// Puts a file of `bytes` at a name so that it is never seen half written: the bytes go to a temporary
// file in the folder, are flushed to disk and put in place, and the folder is flushed after (on
// Windows the move is written through), so that the file stays in place after a power loss once
// this returns; a flush that fails fails the write, the file in place. A free name is taken by a
// rename that does not replace; what is there is judged as `taken` says first, then exchanged for the
// file and looked at once out of its name: removed where it is as judged, else put back at once by
// the same exchange (where the file system has none, looked at once more and renamed onto). On Linux
// the temporary file has no name until it is complete (where /proc lets it be named then); else it is
// named ".<name>.<process>-<n>.mirt-tmp" (of a long name only its first part and "~" after <n>, so
// that the target's may be as long as a name can be) and locked (or held open without delete sharing)
// while written. Answers what the write left aside: the earlier file, where it could not be removed
// from the temporary's name (the file is in place all the same). Throws std::system_error (EEXIST
// where what is at the name may not go; LeftAsideError where what came out of the name could not be
// put back), std::bad_alloc for a want of memory, or what `taken.regular` throws.
#ifdef _WIN32
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, const TakenAtTheName& taken);
#else
// (in the open folder `folder`, a descriptor: O_PATH will do)
std::optional<LeftAside> writeFileAtomicallyAt(int folder, const std::filesystem::path& name, std::string_view bytes,
                                               const TakenAtTheName& taken);
#endif

#ifndef _WIN32
// Told of each file a write makes, as it is made, before any of its bytes: the folder, the name it
// goes to, the name it has while it is written (which an unnamed file gets before it goes into place)
// and its identity; for a process that writes for another, which clears what the write leaves where
// it ends before it. None where null.
using FileMade = void (*)(int folder, const std::filesystem::path& name, const std::filesystem::path& temporary,
                          const FileIdentity& identity) noexcept;
void tellFilesMadeTo(FileMade told) noexcept;
// Told of each folder a write makes: in the folder `parent`, the folder `name`, before it is made
// (`made` none), then as it is made, its identity, where it is this write's own (found there already,
// it is not told again). None where null.
using FolderMade = void (*)(int parent, const std::string& name, const std::optional<FileIdentity>& made) noexcept;
void tellFoldersMadeTo(FolderMade told) noexcept;
// Tells it, where one is told.
void tellFolderMade(int parent, const std::string& name, const std::optional<FileIdentity>& made) noexcept;
#endif

// Whether a file name is that of a temporary file of writeFileAtomically.
bool isAtomicWriteTemporary(std::string_view fileName);

// How the leftovers of the writes in a folder are taken: a file at a temporary's name goes where
// `mayGo` lets it go (it holds no report); one that may be a report, put out of its name by a write
// that ended before it put it back, goes back to that name where it is free or holds a file that
// `givesWay` lets go (a protocol, which no live writer holds).
struct LeftoversTaken {
    std::function<bool(std::FILE*)> mayGo;
    std::function<bool(std::FILE*)> givesWay;
};

// What the leftovers of a folder came to: the temporaries removed; those put back at their names, and
// those that stay (a report, or what may be one), each by its name in the folder and the name it was
// put out of (empty where its name does not tell it).
struct Leftovers {
    std::size_t removed = 0;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path> > putBack, kept;
};

// Takes the temporary files of the writes in the folder (regular files, and links, pipes and sockets
// at such names; links not followed) whose writer is gone (no longer locked or open) as `taken` says:
// one removed once it was last written at least `minimumAge` ago, one that may be a report put back,
// or kept where it cannot be. Throws std::system_error where the folder cannot be listed.
#ifdef _WIN32
Leftovers removeStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds minimumAge,
                                 const LeftoversTaken& taken);
#else
Leftovers removeStaleTemporariesAt(int folder, std::chrono::seconds minimumAge, const LeftoversTaken& taken);
#endif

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
#ifdef _WIN32
void probeFolderWrite(const std::filesystem::path& folder);
#else
void probeFolderWriteAt(int folder);
#endif

}  // namespace mirt::platform
