#pragma once

#include "platform/AtomicWrite.h"
#include "platform/File.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace mirt::platform {

// A look at a path that could not tell what is there (a failing disk, a network file system, a
// folder that may not be searched), or the system's answer that no file can be written there (a loop
// of links, a file where a folder should be, a name too long, a link on the way that leads nowhere):
// why, in the program's words (what()), and the system's error (ENOENT for a link that leads
// nowhere).
class PathLookFailure : public std::runtime_error {
public:
    PathLookFailure(const std::string& reason, std::error_code error) : std::runtime_error(reason), error_(error) {}
    const std::error_code& error() const noexcept { return error_; }
    // Whether the system answered that no file can be written at the path, rather than failing to look.
    bool noFileCanBeThere() const noexcept { return answers(error_); }
    // Whether an error of a look is such an answer: a loop of links, a file where a folder should be, a
    // name too long, nothing there.
    static bool answers(const std::error_code& error) noexcept {
        const int e = error.value();
        return error.category() == std::generic_category() &&
               (e == ELOOP || e == ENOTDIR || e == ENAMETOOLONG || e == ENOENT);
    }

private:
    std::error_code error_;
};

// What one look found at the end of a place: a link there not followed, its identity (a link's own),
// that of the file a link leads to (none where it leads nowhere) and the number of the file's names.
struct PlaceEntry {
    FileKind kind = FileKind::MISSING;
    std::optional<FileIdentity> identity;
    std::optional<FileIdentity> leadsTo;
    std::uint64_t names = 0;

    // The file the path names, a link followed.
    std::optional<FileIdentity> file() const { return kind == FileKind::LINK ? leadsTo : identity; }
};

// A descriptor of the run's that this process has at another number (a report's process handed the
// one its run's path took, OutputPlace::callersDescriptor()): where a path names the run's descriptor
// `run` in the process file system, it names this process's `here`, taken as its caller's.
struct DescriptorHandedAs {
    int run = -1;
    int here = -1;
};

// Where a file is written: the folder a path leads to, as the program's own walk of it found it part
// by part, as the system takes the parts (links on the way followed, ".." the folder's own parent),
// held open (on Linux) so that every look and the write take that folder whatever its path names
// later; the missing folders below the last one there, which the write makes, a missing one and the
// ".." that leads back out of it taken as the folder it would be made in; and the name in it. A look
// the system cannot answer (an error other than that nothing is there) makes no answer that the name
// is free: it is kept as the place's failure, and a write of the place says it and writes nothing.
// Only a want of memory throws (std::bad_alloc), where it comes. A place and the places of files in
// it share its folder; one place serves one thread at a time, the folder any.
class OutputPlace {
public:
    // A link at the end of the path: FOLLOW takes the file it leads to (a path the user named: the
    // link stays); KEEP takes the link itself, which a write replaces (a path the program made).
    enum class AtEnd { FOLLOW, KEEP };

    using HandedAs = DescriptorHandedAs;

    // The place of a path. With FOLLOW the end is looked at: a folder there (links followed) makes a
    // folder place, as does a path that ends as a folder's ("/", ".", ".."). With KEEP the last part
    // is the name, not looked at. `handed`: the run's descriptor the path names, where this process
    // has it at another number (Linux only).
    static OutputPlace of(const std::filesystem::path& path, AtEnd atEnd, HandedAs handed = {});

    // Whether the place is a folder: one there, or one the write makes.
    bool isFolder() const noexcept { return name_.empty(); }
    // The place taken as a folder: a missing name at its end is a folder the write makes. A name there
    // that is no folder is no way on, kept as the place's failure.
    OutputPlace asFolder() const;
    // The place of the file `name` in a folder place; a link there is kept.
    OutputPlace file(const std::filesystem::path& name) const;

    // The path as the write takes it: a missing folder and the ".." that leads back out of it taken
    // out (then absolute), else as given.
    const std::filesystem::path& path() const noexcept { return path_; }

    // A look at the end, afresh: none where it could not tell (the failure kept). A link at the end of
    // the process file system (/proc/self/fd/1, and so /dev/stdout) is what the system opens there.
    std::optional<PlaceEntry> look();
    // Why no protocol may go through the descriptor of this process the path names (/dev/stdout,
    // /dev/fd/N, /proc/self/fd/N, at its end or on its way), where so: its standard input (/dev/stdin;
    // the pipe it reads, by another of its descriptors), which a write would feed; a descriptor the
    // program opened itself rather than one its caller handed (its log and the log's lock, a folder it
    // looks at, a channel: handedByTheCaller); one open to read only.
    enum class DescriptorRefusal { NONE, STANDARD_INPUT, PROGRAMS_OWN, READ_ONLY };
    DescriptorRefusal descriptorRefusal() const noexcept;
    // The caller's descriptor the path takes, at its end (written through itself) or on its way (a
    // folder's /dev/fd/N/): none for any other place, and for one refused. Another process takes the
    // place as this one does only where it is handed that descriptor (of() with HandedAs; of a folder,
    // heldFolder()).
    std::optional<int> callersDescriptor() const noexcept;
    // The folder of the system's that the place's folder is, or is in, where so: "/dev" (its devices'
    // file system) or "/proc" (the process file system), into which no protocol is derived.
    const char* systemFolder() const;
    // The first look of the place that failed, none while every look answered.
    const std::optional<PathLookFailure>& failure() const noexcept { return failure_; }
    // Keeps a failure that another look of the checks met: the place is not written.
    void keepFailure(PathLookFailure failure);

    // What the checks took at the end, which the write may replace: the file (or link, pipe) of that
    // identity; none: nothing, the name must be free when the file goes into place.
    void mayReplace(std::optional<FileIdentity> taken) noexcept { replaces_ = taken; }

    // Whether two places name one free name: each has nothing at its end, and both are in one folder
    // (the same one there, the same ones to make below it).
    bool sameFreeName(const OutputPlace& other) const;

    // Opens the regular file at the end to read (openRegularFile), a link at the end followed only
    // with AtLink::FOLLOW; with `identity` its identity as opened.
    std::FILE* openToRead(TargetKind* kind, std::optional<FileIdentity>* identity, AtLink link = AtLink::REFUSE) const;

    // Makes the folder at the path and the missing ones on its way, each in turn, by the walk of
    // OutputPlace::of. Throws PathLookFailure or std::system_error (std::bad_alloc for a want of
    // memory).
    static void makeFolder(const std::filesystem::path& folder);

    // Makes the missing folders of a folder place, each in turn, and the folder place of the folder
    // they lead to: the folder is then there. Throws PathLookFailure (failure()) or std::system_error;
    // where one fails, those it made are taken away again.
    void makeFolders() const;
    // Takes away again, where they are empty and still the ones made, the folders makeFolders or the
    // writes of this place's folder made.
    void removeFoldersMade() const noexcept;
    // Whether the folder was there and is no longer (removed by another program): found afresh from its
    // path where so.
    bool foundAgainIfRemoved() const;

    // Writes the bytes at the place: the missing folders made, the bytes in a temporary file of the
    // folder, flushed and put in place (writeFileAtomically), and the folder flushed. What it finds at
    // the name then goes as the checks take it: the file mayReplace took; a regular file that `regular`
    // lets go (another run's protocol); at a place the program made, a link, a pipe or a device. A device
    // or a pipe at a place the user named is written into, and so is what the system opens at a link
    // of the process file system there (a pipe, a terminal, a file), or where it names a descriptor
    // of this process (/dev/stdout, /proc/self/fd/N), through that descriptor itself. A write that
    // fails writes nothing and takes away again the folders it made. Answers what it left aside (the
    // earlier file at a temporary's name, a name of the place's folder, as LeftAsideError's is). Throws PathLookFailure
    // (failure()), std::system_error (EEXIST where what is at the name may not go; LeftAsideError) or
    // what `regular` throws.
    std::optional<LeftAside> write(std::string_view bytes, const RegularTaken& regular = {}) const;
    // Writes a file of one byte in the folder and removes it again (probeFolderWrite).
    void probeWrite() const;
    // Takes the leftovers of interrupted writes in the folder as `taken` says (removeStaleTemporaries):
    // the names in what it answers are of the folder. Throws std::system_error where the folder cannot be
    // listed.
    Leftovers removeStaleTemporaries(const LeftoversTaken& taken) const;
    // The folder's path, to tell one folder from another.
    const std::filesystem::path& folderPath() const noexcept;

    // The folder held open that a file of this place is written into, for a process it starts: a
    // descriptor that lives as long as the place, or -1 where the folder is not all there (on Linux).
    int heldFolder() const noexcept;
    // Whether a removed folder is found again by its path (not one found through a link at the end).
    bool findsFolderAgain() const noexcept;
    // The place of the file `name` in the folder held by `folder` (a descriptor, taken), whose path
    // is `folderPath`: as file() of the folder's place there. Linux only.
    static OutputPlace inHeldFolder(int folder, const std::filesystem::path& folderPath,
                                    const std::filesystem::path& name, bool findsAgain);

    struct Folder;

private:
    OutputPlace() = default;

    std::shared_ptr<Folder> folder_;
    std::filesystem::path name_;  // empty for a folder place
    AtEnd atEnd_ = AtEnd::KEEP;
    std::filesystem::path path_;
    bool direct_ = false;      // the end a link the system resolves itself: written into as it opens it
    int descriptor_ = -1;      // of them, a descriptor of this process: written through itself
    int taken_ = -1;           // the descriptor of this process the path took, at its end or on its way
    bool own_ = false;         // and it is one the program opened itself
    bool handedDown_ = false;  // of them, the one a run handed this process for its place (HandedAs)
    bool intoInput_ = false;
    std::optional<PathLookFailure> failure_;
    std::optional<FileIdentity> replaces_;
};

}  // namespace mirt::platform
