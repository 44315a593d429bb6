#include "platform/OutputPlace.h"

#include "platform/AtomicWrite.h"
#include "platform/FailureReason.h"
#include "platform/FileInternals.h"
#include "platform/HandedDescriptors.h"

#include <cerrno>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

namespace mirt::platform {

namespace fs = std::filesystem;

namespace {

// A look the system could not answer, in the program's words; a want of memory is the program's own.
PathLookFailure lookFailed(int error) {
    if (error == ENOMEM) throw std::bad_alloc();
    const std::error_code code(error ? error : EIO, std::generic_category());
    return PathLookFailure(failureReason(code, FileUse::LOOK), code);
}

}  // namespace

void OutputPlace::makeFolder(const fs::path& folder) { of(folder, AtEnd::FOLLOW).asFolder().makeFolders(); }

void OutputPlace::keepFailure(PathLookFailure failure) {
    if (!failure_) failure_.emplace(std::move(failure));
}

#ifdef _WIN32

// On Windows the path is the system's own absolute form (GetFullPathNameW), which takes "." and ".."
// out as text before it looks: the folder is found by its path, the missing ones above it by their
// parents in turn.
struct OutputPlace::Folder {
    mutable std::mutex lock;
    fs::path path;                  // absolute
    std::vector<fs::path> missing;  // the folders of it to make, the outermost first
    std::size_t made = 0;           // of them, in turn
    std::vector<bool> ours;         // each made by this program
    std::optional<PathLookFailure> failure;
};

namespace {

// What the path names, its error kept: MISSING only where nothing is there.
std::optional<FileKind> kindAt(const fs::path& path, std::optional<PathLookFailure>& failure) {
    if (isReservedDeviceName(path)) return FileKind::OTHER;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileKind::MISSING;
        failure.emplace(lookFailed(errnoOfOpen(path, error)));
        return std::nullopt;
    }
    const FileKind kind = entryKind(path);
    return kind == FileKind::MISSING ? FileKind::OTHER : kind;
}

// The folder at `path` and the missing ones above it, found by their parents in turn.
void findFolder(OutputPlace::Folder& folder, const fs::path& path) {
    folder.path = path;
    folder.missing.clear();
    folder.made = 0;
    folder.ours.clear();
    folder.failure.reset();
    for (fs::path at = path;; at = at.parent_path()) {
        const auto kind = kindAt(at, folder.failure);
        if (!kind) return;
        if (*kind == FileKind::DIRECTORY) break;
        if (*kind != FileKind::MISSING) {
            // a link to a folder is followed on the way
            if (*kind == FileKind::LINK && fileKind(at) == TargetKind::DIRECTORY) break;
            folder.failure.emplace(lookFailed(ENOTDIR));
            return;
        }
        folder.missing.insert(folder.missing.begin(), at);
        if (at == at.parent_path() || at.parent_path().empty()) break;
    }
}

}  // namespace

namespace {
// The file a chain of symbolic links ends at (the path itself when it is no link), so that the link
// stays and its file is replaced; the end need not exist. Kept as the place's failure where the chain
// is too long.
fs::path followLinks(fs::path path, std::optional<PathLookFailure>& failure) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            failure.emplace(lookFailed(errnoOf(ec)));
            return path;
        }
        path = next.is_absolute() ? next : joinPath(path.parent_path(), next);
    }
    failure.emplace(lookFailed(ELOOP));
    return path;
}
}  // namespace

OutputPlace OutputPlace::of(const fs::path& path, AtEnd atEnd, HandedAs) {
    OutputPlace place;
    place.atEnd_ = atEnd;
    place.path_ = path;
    fs::path absolute = absolutePath(path);
    place.folder_ = std::make_shared<Folder>();
    const std::wstring& text = absolute.native();
    const bool endsAsFolder =
        text.ends_with(L'\\') || text.ends_with(L'/') || path.filename() == L"." || path.filename() == L"..";
    std::optional<FileKind> kind;
    if (!endsAsFolder && atEnd == AtEnd::FOLLOW) kind = kindAt(absolute, place.failure_);
    if (endsAsFolder || (kind && (*kind == FileKind::DIRECTORY ||
                                  (*kind == FileKind::LINK && fileKind(absolute) == TargetKind::DIRECTORY)))) {
        findFolder(*place.folder_, absolute);
        return place;
    }
    if (kind == FileKind::LINK) absolute = followLinks(absolute, place.failure_);
    place.name_ = absolute.filename();
    findFolder(*place.folder_, absolute.parent_path());
    return place;
}

OutputPlace OutputPlace::asFolder() const {
    if (isFolder()) return *this;
    OutputPlace folder;
    folder.atEnd_ = AtEnd::FOLLOW;
    folder.path_ = path_;
    folder.failure_ = failure_;
    folder.folder_ = std::make_shared<Folder>();
    findFolder(*folder.folder_, joinPath(folderPath(), name_));
    return folder;
}

std::optional<PlaceEntry> OutputPlace::look() {
    fs::path target;
    {
        const std::lock_guard lock(folder_->lock);
        if (folder_->failure) {
            keepFailure(*folder_->failure);
            return std::nullopt;
        }
        if (folder_->made < folder_->missing.size()) return PlaceEntry{};
        target = name_.empty() ? folder_->path : joinPath(folder_->path, name_);
    }
    std::optional<PathLookFailure> failed;
    const auto kind = kindAt(target, failed);
    if (!kind) {
        keepFailure(std::move(*failed));
        return std::nullopt;
    }
    PlaceEntry entry{.kind = *kind};
    if (entry.kind == FileKind::MISSING) return entry;
    entry.identity = fileIdentity(target, AtLink::REFUSE);
    entry.leadsTo = fileIdentity(target);
    if (entry.kind == FileKind::LINK) {
        entry.names = 1;
    } else {
        entry.identity = entry.leadsTo;
        entry.names = hasOtherNames(target) ? 2 : 1;
    }
    return entry;
}

bool OutputPlace::sameFreeName(const OutputPlace& other) const {
    const auto full = [](const OutputPlace& p) {
        const std::lock_guard lock(p.folder_->lock);
        return joinPath(p.folder_->path, p.name_).native();
    };
    return full(*this) == full(other);
}

std::FILE* OutputPlace::openToRead(TargetKind* kind, std::optional<FileIdentity>* identity, AtLink link) const {
    fs::path target;
    {
        const std::lock_guard lock(folder_->lock);
        target = joinPath(folder_->path, name_);
    }
    std::FILE* file = openRegularFile(target, OpenMode::READ, link, kind);
    if (file && identity) *identity = fileIdentity(target, link);
    return file;
}

namespace {
void makeFoldersOf(OutputPlace::Folder& folder) {
    if (folder.failure) throw *folder.failure;
    while (folder.made < folder.missing.size()) {
        const fs::path& next = folder.missing[folder.made];
        bool ours = true;
        if (!::CreateDirectoryW(next.c_str(), nullptr)) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_ALREADY_EXISTS || fileKind(next) != TargetKind::DIRECTORY)
                throw std::system_error(errnoOfOpen(next, error), std::generic_category(), utf8Path(next));
            ours = false;
        }
        folder.ours.push_back(ours);
        ++folder.made;
    }
}

void removeFoldersOf(OutputPlace::Folder& folder, std::size_t downTo) noexcept {
    while (folder.made > downTo) {
        const std::size_t last = folder.made - 1;
        if (!folder.ours[last] || !::RemoveDirectoryW(folder.missing[last].c_str())) return;
        folder.ours.pop_back();
        folder.made = last;
    }
}
}  // namespace

void OutputPlace::makeFolders() const {
    const std::lock_guard lock(folder_->lock);
    const std::size_t before = folder_->made;
    try {
        makeFoldersOf(*folder_);
    } catch (...) {
        removeFoldersOf(*folder_, before);
        throw;
    }
}

void OutputPlace::removeFoldersMade() const noexcept {
    const std::lock_guard lock(folder_->lock);
    removeFoldersOf(*folder_, 0);
}

bool OutputPlace::foundAgainIfRemoved() const {
    const std::lock_guard lock(folder_->lock);
    if (folder_->failure || folder_->made < folder_->missing.size() || fileKind(folder_->path) == TargetKind::DIRECTORY)
        return false;
    findFolder(*folder_, fs::path(folder_->path));
    return true;
}

std::optional<LeftAside> OutputPlace::write(std::string_view bytes, const RegularTaken& regular) const {
    if (failure_) throw *failure_;
    // the folder's lock while its folders are made: the looks of the places beside go on as it is written
    std::size_t before = 0;
    fs::path target;
    {
        const std::lock_guard lock(folder_->lock);
        before = folder_->made;
        try {
            makeFoldersOf(*folder_);
        } catch (...) {
            removeFoldersOf(*folder_, before);
            throw;
        }
        target = joinPath(folder_->path, name_);
    }
    try {
        if (atEnd_ == AtEnd::FOLLOW) {
            switch (fileKind(target)) {
                case TargetKind::DIRECTORY:
                    throw std::system_error(std::make_error_code(std::errc::is_a_directory), utf8Path(target));
                case TargetKind::OTHER:
                    // a device or a pipe is written to, never replaced by a file
                    writeFileDirectly(target, bytes);
                    return std::nullopt;
                default:
                    break;
            }
        } else if (entryKind(target) == FileKind::DIRECTORY) {
            throw std::system_error(std::make_error_code(std::errc::is_a_directory), utf8Path(target));
        }
        writeFileAtomically(target, bytes,
                            {.replaces = replaces_, .regular = regular, .others = atEnd_ == AtEnd::KEEP});
        return std::nullopt;
    } catch (...) {
        const std::lock_guard lock(folder_->lock);
        removeFoldersOf(*folder_, before);
        throw;
    }
}

void OutputPlace::probeWrite() const {
    const std::lock_guard lock(folder_->lock);
    if (folder_->failure) throw *folder_->failure;
    probeFolderWrite(folder_->path);
}

Leftovers OutputPlace::removeStaleTemporaries(const LeftoversTaken& taken) const {
    fs::path folder;
    {
        const std::lock_guard lock(folder_->lock);
        folder = folder_->path;
    }
    return platform::removeStaleTemporaries(folder, std::chrono::seconds(60), taken);
}

int OutputPlace::heldFolder() const noexcept { return -1; }

bool OutputPlace::findsFolderAgain() const noexcept { return true; }

OutputPlace OutputPlace::inHeldFolder(int, const fs::path&, const fs::path&, bool) {
    throw std::system_error(std::make_error_code(std::errc::function_not_supported));
}

OutputPlace::DescriptorRefusal OutputPlace::descriptorRefusal() const noexcept { return DescriptorRefusal::NONE; }

std::optional<int> OutputPlace::callersDescriptor() const noexcept { return std::nullopt; }

const char* OutputPlace::systemFolder() const { return nullptr; }

#else

namespace {

PathLookFailure leadsNowhere() {
    return PathLookFailure("на пути символическая ссылка, которая никуда не ведёт",
                           std::make_error_code(std::errc::no_such_file_or_directory));
}

// Whether a part of a path names the folder it stands in.
bool isDot(std::string_view part) { return part.empty() || part == "."; }

// A folder held open (O_PATH): a look or a write in it takes that folder, whatever its path names.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { ::close(fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};
using Held = std::shared_ptr<const Descriptor>;

Held hold(int fd) {
    try {
        return std::make_shared<const Descriptor>(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
}

// Whether the folder is of the process file system, whose links the system resolves itself: the text of
// /proc/self/fd/1 ("pipe:[…]", say) names no path. None where the look fails (errno says why).
std::optional<bool> resolvesItsOwnLinks(int folder) {
    struct statfs st;
    if (::fstatfs(folder, &st) != 0) return std::nullopt;
    return st.f_type == PROC_SUPER_MAGIC;
}

// Whether a name of a folder may name a descriptor: a number as the system writes it.
bool namesADescriptor(const std::string& name) {
    return !name.empty() && name.size() <= 9 && name.find_first_not_of("0123456789") == std::string::npos &&
           (name.size() == 1 || name.front() != '0');
}

// Whether the folder is one of the process's own folders of descriptors (/proc/self/fd, and so
// /dev/fd; a thread's, /proc/self/task/N/fd); none where a look fails (errno says why).
std::optional<bool> ofThisProcessesDescriptors(int folder) {
    struct stat here, own;
    if (::fstat(folder, &here) != 0) return std::nullopt;
    bool ofThisProcess = false;
    for (const char* descriptors : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        if (::stat(descriptors, &own) != 0) {
            if (errno != ENOENT) return std::nullopt;
            continue;
        }
        ofThisProcess = ofThisProcess || identityOf(own) == identityOf(here);
    }
    if (!ofThisProcess) {
        // a folder of a thread's: its folder's folder the process's folder of threads
        struct stat threads;
        if (::fstatat(folder, "../..", &here, 0) != 0 || ::stat("/proc/self/task", &threads) != 0) {
            if (errno != ENOENT) return std::nullopt;
        } else {
            ofThisProcess = identityOf(here) == identityOf(threads);
        }
    }
    return ofThisProcess;
}

// The descriptor of this process that `name` of the folder names, where the folder is one of the
// process's own folders of descriptors; else -1. None where a look fails (errno says why).
std::optional<int> ownDescriptor(int folder, const std::string& name) {
    if (!namesADescriptor(name)) return -1;
    const auto ofThisProcess = ofThisProcessesDescriptors(folder);
    if (!ofThisProcess) return std::nullopt;
    if (!*ofThisProcess) return -1;
    const int fd = std::stoi(name);
    struct stat own, named;
    // the descriptor open now, as the link leads to it
    if (::fstatat(folder, name.c_str(), &named, 0) != 0) return std::nullopt;
    return ::fstat(fd, &own) == 0 && identityOf(own) == identityOf(named) ? fd : -1;
}

// The descriptor of this process that `name` of the folder names where the folder is of the process
// file system (ownDescriptor); else -1. None where a look fails (errno says why).
std::optional<int> descriptorNamed(int folder, const std::string& name) {
    if (!namesADescriptor(name)) return -1;
    const auto ownLinks = resolvesItsOwnLinks(folder);
    if (!ownLinks) return std::nullopt;
    return *ownLinks ? ownDescriptor(folder, name) : -1;
}

// Whether the process's descriptor `fd` is its standard input: descriptor 0, or the pipe it reads, which
// a write would feed its own input.
bool isTheInput(int fd) {
    if (fd == STDIN_FILENO) return true;
    struct stat st, input;
    return ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && ::fstat(STDIN_FILENO, &input) == 0 &&
           identityOf(st) == identityOf(input);
}

// Where a walk of a path ends.
struct Walk {
    Held folder;                       // the last folder there on the way
    std::vector<std::string> missing;  // the folders below it the write makes, in turn
    std::string name;                  // the name in the folder the path leads to; empty: that folder itself
    std::optional<PathLookFailure> failure;
    fs::path::string_type kept;  // the path as the write takes it
    bool cut = false;            // a missing folder and the ".." out of it taken out of `kept`
    bool followed = false;       // a link at the end followed: the folder is not the path's
    bool direct = false;         // the end a link the system resolves itself, opened as it opens it
    int descriptor = -1;         // of them, one of this process's descriptors, written through itself
    int taken = -1;              // a descriptor of this process the path took, at its end or on its way
    bool own = false;            // and it is one the program opened itself: no way on
};

constexpr int kMostLinks = 40;  // followed in a row at the end, as the system follows them

// Walks `text` part by part from `from` (the working folder where it is relative and none is given):
// each folder on the way opened as the system finds it (links followed), a missing one and what
// follows it kept to make, a ".." after it taking it back, in the text too. `asFolder`: the last part
// is a folder too. With FOLLOW the end is looked at, a link there followed: its target walked from its
// folder as the system walks it, where a missing folder leads nowhere; one of the process file system
// the system's own. A folder there is taken as the folder. The first look that fails ends the walk,
// kept; the rest of the text is kept as it is.
Walk walkPath(const fs::path::string_type& text, Held from, OutputPlace::AtEnd atEnd, bool asFolder, int links,
              OutputPlace::HandedAs handed = {}) {
    Walk walk;
    // a link's target is the system's: no folder is made on its way
    const bool ofALink = links > 0;
    walk.kept.reserve(text.size());
    const bool absolute = text.starts_with('/');
    std::vector<std::size_t> madeFrom;  // in `kept`, where each missing folder begins
    std::size_t partFrom = 0;           // in `kept`, where the part looked at begins
    // the walk ends where a look fails, or at a descriptor of the program's own: the path names what
    // its text names
    const auto cut = [&](std::size_t rest) {
        walk.kept.resize(partFrom);
        walk.kept.append(text, rest);
        const std::string_view lastPart = std::string_view(text).substr(text.rfind('/') + 1);
        walk.name = asFolder || isDot(lastPart) || lastPart == ".." ? std::string() : std::string(lastPart);
        return walk;
    };
    const auto stop = [&](PathLookFailure failure, std::size_t rest) {
        walk.failure.emplace(std::move(failure));
        return cut(rest);
    };
    if (absolute || !from) {
        const int fd = ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return stop(lookFailed(errno), 0);
        walk.folder = hold(fd);
    } else {
        walk.folder = std::move(from);
    }
    // a descriptor of this process the path takes: one the program opened itself ends the walk there
    const auto takes = [&](int own) {
        walk.taken = own;
        walk.own = own != handed.here && !handedByTheCaller(own);
        return walk.own;
    };
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t partEnd = std::min(text.find('/', at), text.size());
        const std::string spelt = text.substr(at, partEnd - at);
        // the run's descriptor, as this process has it
        const bool ofTheRun = handed.run >= 0 && spelt == std::to_string(handed.run) &&
                              ofThisProcessesDescriptors(walk.folder->fd).value_or(false);
        const std::string part = ofTheRun ? std::to_string(handed.here) : spelt;
        const bool last = partEnd >= text.size();
        partFrom = walk.kept.size();
        const std::size_t restFrom = at;
        walk.kept.append(spelt);
        if (!last) walk.kept.push_back('/');
        at = partEnd + 1;
        if (isDot(part)) continue;
        if (part == "..") {
            if (!walk.missing.empty()) {
                // the folder it leaves is not made, nor named
                walk.missing.pop_back();
                walk.kept.resize(madeFrom.back());
                madeFrom.pop_back();
                walk.cut = true;
                continue;
            }
            const int fd = ::openat(walk.folder->fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) return stop(lookFailed(errno), restFrom);
            walk.folder = hold(fd);
            continue;
        }
        if (last && !asFolder) {
            walk.name = part;
            if (!walk.missing.empty() || atEnd == OutputPlace::AtEnd::KEEP) return walk;
            // the end, looked at: a folder there is the folder; a link is followed
            struct stat st;
            if (::fstatat(walk.folder->fd, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) walk.failure.emplace(lookFailed(errno));
                return walk;
            }
            if (S_ISDIR(st.st_mode)) {
                const int fd = ::openat(walk.folder->fd, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0) return stop(lookFailed(errno), restFrom);
                walk.folder = hold(fd);
                walk.name.clear();
                return walk;
            }
            if (!S_ISLNK(st.st_mode)) return walk;
            const auto ownLinks = resolvesItsOwnLinks(walk.folder->fd);
            if (!ownLinks) return stop(lookFailed(errno), restFrom);
            if (*ownLinks) {
                // what the system opens there: a folder is the folder, anything else is written into
                if (::fstatat(walk.folder->fd, part.c_str(), &st, 0) != 0)
                    return stop(errno == ENOENT ? leadsNowhere() : lookFailed(errno), restFrom);
                walk.followed = true;
                const auto own = ownDescriptor(walk.folder->fd, part);
                if (!own) return stop(errno == ENOENT ? leadsNowhere() : lookFailed(errno), restFrom);
                if (!S_ISDIR(st.st_mode)) {
                    walk.direct = true;
                    walk.descriptor = *own;
                    if (*own >= 0) takes(*own);
                    return walk;
                }
                if (*own >= 0 && takes(*own)) return walk;
                const int fd = ::openat(walk.folder->fd, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (fd < 0) return stop(lookFailed(errno), restFrom);
                walk.folder = hold(fd);
                walk.name.clear();
                return walk;
            }
            if (links >= kMostLinks) return stop(lookFailed(ELOOP), restFrom);
            std::string target(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096, '\0');
            const ssize_t length = ::readlinkat(walk.folder->fd, part.c_str(), target.data(), target.size());
            if (length < 0) return stop(lookFailed(errno), restFrom);
            // a link that grew as it was read tells nothing of where it leads
            if (static_cast<std::size_t>(length) >= target.size()) return stop(lookFailed(EAGAIN), restFrom);
            target.resize(static_cast<std::size_t>(length));
            Walk followed = walkPath(target, walk.folder, atEnd, false, links + 1, handed);
            walk.folder = std::move(followed.folder);
            walk.name = std::move(followed.name);
            walk.followed = true;
            walk.direct = followed.direct;
            walk.descriptor = followed.descriptor;
            if (followed.taken >= 0) walk.taken = followed.taken;
            walk.own = walk.own || followed.own;
            walk.failure = std::move(followed.failure);
            return walk;
        }
        if (!walk.missing.empty()) {
            madeFrom.push_back(partFrom);
            walk.missing.push_back(part);
            continue;
        }
        if (const auto own = descriptorNamed(walk.folder->fd, part); !own) {
            // no descriptor of that number open: no folder either
            if (errno != ENOENT) return stop(lookFailed(errno), restFrom);
        } else if (*own >= 0 && takes(*own)) {
            return cut(restFrom);
        }
        const int fd = ::openat(walk.folder->fd, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            walk.folder = hold(fd);
            continue;
        }
        if (errno != ENOENT) return stop(lookFailed(errno), restFrom);
        // nothing there, or a link that leads nowhere, where no folder can be made
        struct stat st;
        if (ofALink || ::fstatat(walk.folder->fd, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            return stop(leadsNowhere(), restFrom);
        if (errno != ENOENT) return stop(lookFailed(errno), restFrom);
        madeFrom.push_back(partFrom);
        walk.missing.push_back(part);
    }
    return walk;
}

}  // namespace

struct OutputPlace::Folder {
    struct Made {
        Held folder;
        FileIdentity identity;
        bool ours;  // made by this program, not found there as it was made
    };

    mutable std::mutex lock;
    fs::path path;                     // the folder's path as the write takes it, to find it again
    Held base;                         // the last folder there on the way (where the walk failed, as far as it got)
    std::vector<std::string> missing;  // the folders below it to make, in turn
    std::vector<Made> made;            // those of them made, in turn
    std::optional<PathLookFailure> failure;
    bool findsAgain = true;             // by its path, once removed
    std::optional<const char*> system;  // the folder of the system's it is in, once looked at

    // The folder the place's name is in, where every folder on the way is there.
    const Held& here() const { return made.empty() ? base : made.back().folder; }
    bool complete() const { return made.size() == missing.size(); }

    void take(Walk&& walk) {
        base = std::move(walk.folder);
        missing = std::move(walk.missing);
        made.clear();
        failure = std::move(walk.failure);
        system.reset();
    }

    // Makes the missing folders in turn; throws std::system_error where one fails.
    void makeAll() {
        if (failure) throw *failure;
        while (!complete()) {
            const Held parent = here();
            const std::string& name = missing[made.size()];
            bool ours = true;
            tellFolderMade(parent->fd, name, std::nullopt);
            if (::mkdirat(parent->fd, name.c_str(), 0777) != 0) {
                if (errno != EEXIST)
                    throwSystemError(errno, "cannot make the folder " + utf8Path(joinPath(path, name)));
                ours = false;
            }
            // the folder just made goes again where what follows fails before it is kept
            const auto unmade = [&](int error, const char* what) {
                if (ours) ::unlinkat(parent->fd, name.c_str(), AT_REMOVEDIR);
                throwSystemError(error, what + utf8Path(joinPath(path, name)));
            };
            // what is there now, not followed: a link put there is no folder of this path
            const int fd = ::openat(parent->fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) unmade(errno, "cannot open the folder ");
            struct stat st;
            if (::fstat(fd, &st) != 0) {
                const int error = errno;
                ::close(fd);
                unmade(error, "cannot look at the folder ");
            }
            if (ours) tellFolderMade(parent->fd, name, identityOf(st));
            Held held;
            try {
                held = hold(fd);
                made.push_back({held, identityOf(st), ours});
            } catch (const std::bad_alloc&) {
                unmade(ENOMEM, "");
            }
        }
    }

    // Takes away the folders made after the first `downTo` while they are empty and the ones made.
    void removeDownTo(std::size_t downTo) noexcept {
        while (made.size() > downTo) {
            const std::size_t last = made.size() - 1;
            if (!made[last].ours) return;
            const int parent = last == 0 ? base->fd : made[last - 1].folder->fd;
            struct stat st;
            // one put in its place is another's; where the look fails, only an empty folder goes all the same
            const bool looked = ::fstatat(parent, missing[last].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            if ((looked ? identityOf(st) != made[last].identity : errno == ENOENT) ||
                ::unlinkat(parent, missing[last].c_str(), AT_REMOVEDIR) != 0)
                return;
            made.pop_back();
        }
    }
};

namespace {
// The text of a folder: "." for the working folder.
fs::path folderText(const fs::path& path) { return path.empty() ? fs::path(".") : path; }
}  // namespace

OutputPlace OutputPlace::of(const fs::path& path, AtEnd atEnd, HandedAs handed) {
    Walk walk = walkPath(path.native(), nullptr, atEnd, false, 0, handed);
    OutputPlace place;
    place.atEnd_ = atEnd;
    if (walk.cut) {
        // absolute, as the text of the working folder and the path would be
        const fs::path absolute = absolutePath(path);
        const std::size_t added = absolute.native().size() - path.native().size();
        fs::path::string_type text = absolute.native().substr(0, added);
        text += walk.kept;
        place.path_ = fs::path(std::move(text));
    } else {
        place.path_ = path;
    }
    place.name_ = fs::path(walk.name);
    place.direct_ = walk.direct;
    place.descriptor_ = walk.descriptor;
    place.taken_ = walk.taken;
    place.own_ = walk.own;
    place.handedDown_ = walk.taken >= 0 && walk.taken == handed.here;
    place.intoInput_ = walk.descriptor >= 0 && isTheInput(walk.descriptor);
    place.folder_ = std::make_shared<Folder>();
    place.folder_->path = place.name_.empty() ? folderText(place.path_) : folderText(place.path_.parent_path());
    // a folder found through a link at the end is not found again by its path
    place.folder_->findsAgain = !walk.followed;
    place.folder_->take(std::move(walk));
    return place;
}

OutputPlace OutputPlace::asFolder() const {
    if (isFolder()) return *this;
    OutputPlace folder;
    folder.atEnd_ = AtEnd::FOLLOW;
    folder.path_ = path_;
    folder.failure_ = failure_;
    folder.taken_ = taken_;
    folder.own_ = own_;
    folder.folder_ = std::make_shared<Folder>();
    Folder& inner = *folder.folder_;
    inner.path = folderText(path_);
    const std::lock_guard lock(folder_->lock);
    inner.base = folder_->base;
    inner.missing = folder_->missing;
    inner.failure = folder_->failure;
    inner.findsAgain = folder_->findsAgain;
    if (!folder_->made.empty()) {
        // below the folders made so far
        inner.missing.erase(inner.missing.begin(),
                            inner.missing.begin() + static_cast<std::ptrdiff_t>(folder_->made.size()));
        inner.base = folder_->made.back().folder;
    }
    if (inner.failure) return folder;
    if (!inner.missing.empty()) {
        inner.missing.push_back(name_.native());
        return folder;
    }
    const int fd = ::openat(inner.base->fd, name_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        inner.base = hold(fd);
        return folder;
    }
    struct stat st;
    if (errno != ENOENT) inner.failure.emplace(lookFailed(errno));
    // no folder is made where a link leads nowhere
    else if (!folder_->findsAgain || ::fstatat(inner.base->fd, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        inner.failure.emplace(leadsNowhere());
    else if (errno != ENOENT)
        inner.failure.emplace(lookFailed(errno));
    else
        inner.missing.push_back(name_.native());
    return folder;
}

std::optional<PlaceEntry> OutputPlace::look() {
    Held here;
    {
        const std::lock_guard lock(folder_->lock);
        if (folder_->failure) {
            keepFailure(*folder_->failure);
            return std::nullopt;
        }
        if (!folder_->complete()) return PlaceEntry{};
        here = folder_->here();
    }
    struct stat st;
    if (name_.empty()) {
        if (::fstat(here->fd, &st) != 0) {
            keepFailure(lookFailed(errno));
            return std::nullopt;
        }
        return PlaceEntry{.kind = FileKind::DIRECTORY, .identity = identityOf(st), .names = st.st_nlink};
    }
    // a link the system resolves itself is what it opens; a descriptor of this process what it writes into
    if ((descriptor_ >= 0 ? ::fstat(descriptor_, &st)
                          : ::fstatat(here->fd, name_.c_str(), &st, direct_ ? 0 : AT_SYMLINK_NOFOLLOW)) != 0) {
        if (errno == ENOENT) return PlaceEntry{};
        keepFailure(lookFailed(errno));
        return std::nullopt;
    }
    PlaceEntry entry{.identity = identityOf(st), .names = static_cast<std::uint64_t>(st.st_nlink)};
    if (!S_ISLNK(st.st_mode)) {
        entry.kind = S_ISREG(st.st_mode)   ? FileKind::REGULAR
                     : S_ISDIR(st.st_mode) ? FileKind::DIRECTORY
                                           : FileKind::OTHER;
        return entry;
    }
    entry.kind = FileKind::LINK;
    if (::fstatat(here->fd, name_.c_str(), &st, 0) == 0) {
        entry.leadsTo = identityOf(st);
    } else if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) {
        keepFailure(lookFailed(errno));
        return std::nullopt;
    }
    return entry;
}

bool OutputPlace::sameFreeName(const OutputPlace& other) const {
    if (name_ != other.name_) return false;
    const auto where = [](const OutputPlace& p) -> std::optional<std::pair<FileIdentity, std::vector<std::string> > > {
        const std::lock_guard lock(p.folder_->lock);
        if (p.folder_->failure) return std::nullopt;
        struct stat st;
        if (::fstat(p.folder_->here()->fd, &st) != 0) return std::nullopt;
        return std::pair{
            identityOf(st),
            std::vector<std::string>(p.folder_->missing.begin() + static_cast<std::ptrdiff_t>(p.folder_->made.size()),
                                     p.folder_->missing.end())};
    };
    const auto a = where(*this);
    return a && a == where(other);
}

std::FILE* OutputPlace::openToRead(TargetKind* kind, std::optional<FileIdentity>* identity, AtLink link) const {
    if (kind) *kind = TargetKind::MISSING;
    Held here;
    {
        const std::lock_guard lock(folder_->lock);
        if (folder_->failure || !folder_->complete()) {
            errno = ENOENT;
            return nullptr;
        }
        here = folder_->here();
    }
    struct stat st;
    const bool follow = link == AtLink::FOLLOW || direct_;
    // what is plainly no regular file is not opened: opening a device can act on it
    if (::fstatat(here->fd, name_.c_str(), &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode) &&
        !S_ISLNK(st.st_mode)) {
        if (kind) *kind = kindOf(st);
        errno = EINVAL;
        return nullptr;
    }
    const int fd =
        ::openat(here->fd, name_.c_str(), O_RDONLY | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    // what was swapped in since the look
    if (!S_ISREG(st.st_mode)) {
        if (kind) *kind = kindOf(st);
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    if (identity) *identity = identityOf(st);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return streamOf(fd, "rb");
}

void OutputPlace::makeFolders() const {
    const std::lock_guard lock(folder_->lock);
    const std::size_t before = folder_->made.size();
    try {
        folder_->makeAll();
    } catch (...) {
        folder_->removeDownTo(before);
        throw;
    }
}

void OutputPlace::removeFoldersMade() const noexcept {
    const std::lock_guard lock(folder_->lock);
    folder_->removeDownTo(0);
}

bool OutputPlace::foundAgainIfRemoved() const {
    const std::lock_guard lock(folder_->lock);
    if (folder_->failure || !folder_->complete() || !folder_->findsAgain) return false;
    struct stat st;
    // a folder removed keeps no name
    if (::fstat(folder_->here()->fd, &st) != 0 || st.st_nlink != 0) return false;
    folder_->take(walkPath(folder_->path.native(), nullptr, AtEnd::FOLLOW, true, 0));
    return true;
}

namespace {
// Writes the bytes through the process's own descriptor `fd`, at its offset, so that what the process
// writes there before and after follows them in a file as in a pipe: standard output's or error's
// stream flushed first and held meanwhile. A regular file that takes a part of them only is cut back
// to where they began, where nothing else has been written since.
void writeThrough(int fd, std::string_view bytes) {
    std::FILE* const stream = fd == STDOUT_FILENO ? stdout : fd == STDERR_FILENO ? stderr : nullptr;
    if (stream) {
        ::flockfile(stream);
        std::fflush(stream);
    }
    struct stat st;
    const int flags = ::fcntl(fd, F_GETFL);
    off_t from = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        from = flags >= 0 && (flags & O_APPEND) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (error && from >= 0 && done > 0 && ::fstat(fd, &st) == 0 && st.st_size == from + static_cast<off_t>(done) &&
        ::ftruncate(fd, from) == 0 && !(flags & O_APPEND))
        ::lseek(fd, from, SEEK_SET);
    if (stream) ::funlockfile(stream);
    if (error) throwSystemError(error, "cannot write through descriptor " + std::to_string(fd));
}

// Writes the bytes into what the system opens at `name` of the folder (a link followed where
// `follows`): a device or a pipe as it is, a regular file behind a link of the process file system at
// its end; a folder, or a regular file where none was named so, is left as it is (EISDIR, EEXIST).
void writeInto(int folder, const fs::path& name, std::string_view bytes, bool follows) {
    struct stat st;
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (follows ? 0 : O_NOFOLLOW);
    const bool regular = follows && ::fstatat(folder, name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
    const int fd = ::openat(folder, name.c_str(), flags | (regular ? O_APPEND : 0));
    if (fd < 0) throwSystemError(errno, "cannot open " + utf8Path(name));
    const auto failed = [&](int error) {
        ::close(fd);
        throwSystemError(error, "cannot write " + utf8Path(name));
    };
    if (::fstat(fd, &st) != 0) failed(errno);
    if (S_ISDIR(st.st_mode)) failed(EISDIR);
    if (S_ISREG(st.st_mode) && !follows) failed(EEXIST);
    if (!writeAll(fd, bytes)) failed(errno);
    ::close(fd);
}
}  // namespace

std::optional<LeftAside> OutputPlace::write(std::string_view bytes, const RegularTaken& regular) const {
    if (failure_) throw *failure_;
    // (the checks refuse it first)
    if (descriptorRefusal() != DescriptorRefusal::NONE)
        throwSystemError(EBADF, "no protocol goes through " + utf8Path(path_));
    // a folder is no file to write
    if (name_.empty()) throwSystemError(EISDIR, "cannot write " + utf8Path(path_));
    // the folder's lock while its folders are made: the looks of the places beside go on as it is written
    std::size_t before = 0;
    Held folder;
    {
        const std::lock_guard lock(folder_->lock);
        before = folder_->made.size();
        try {
            folder_->makeAll();
        } catch (...) {
            folder_->removeDownTo(before);
            throw;
        }
        folder = folder_->here();
    }
    try {
        const int here = folder->fd;
        if (descriptor_ >= 0) {
            writeThrough(descriptor_, bytes);
            return std::nullopt;
        }
        if (direct_) {
            writeInto(here, name_, bytes, true);
            return std::nullopt;
        }
        struct stat st;
        if (::fstatat(here, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode)) throwSystemError(EISDIR, "cannot write " + utf8Path(path_));
            // a device or a pipe the user named is written to, never replaced by a file
            if (atEnd_ == AtEnd::FOLLOW && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
                writeInto(here, name_, bytes, false);
                return std::nullopt;
            }
        } else if (errno != ENOENT) {
            throwSystemError(errno, "cannot look at " + utf8Path(path_));
        }
        // what a place the program made has at its end goes, but a report; at a place the user named, a
        // regular file alone
        return writeFileAtomicallyAt(here, name_, bytes,
                                     {.replaces = replaces_, .regular = regular, .others = atEnd_ == AtEnd::KEEP});
    } catch (...) {
        const std::lock_guard lock(folder_->lock);
        folder_->removeDownTo(before);
        throw;
    }
}

void OutputPlace::probeWrite() const {
    Held here;
    {
        const std::lock_guard lock(folder_->lock);
        if (folder_->failure) throw *folder_->failure;
        if (!folder_->complete()) throwSystemError(ENOENT, "no folder " + utf8Path(folder_->path));
        here = folder_->here();
    }
    probeFolderWriteAt(here->fd);
}

Leftovers OutputPlace::removeStaleTemporaries(const LeftoversTaken& taken) const {
    Held here;
    {
        const std::lock_guard lock(folder_->lock);
        if (folder_->failure || !folder_->complete()) return {};
        here = folder_->here();
    }
    return removeStaleTemporariesAt(here->fd, std::chrono::seconds(60), taken);
}

int OutputPlace::heldFolder() const noexcept {
    const std::lock_guard lock(folder_->lock);
    if (folder_->failure || !folder_->complete()) return -1;
    return folder_->here()->fd;
}

bool OutputPlace::findsFolderAgain() const noexcept { return folder_->findsAgain; }

OutputPlace::DescriptorRefusal OutputPlace::descriptorRefusal() const noexcept {
    if (intoInput_) return DescriptorRefusal::STANDARD_INPUT;
    if (own_ || (descriptor_ >= 0 && !handedDown_ && !handedByTheCaller(descriptor_)))
        return DescriptorRefusal::PROGRAMS_OWN;
    if (descriptor_ >= 0)
        if (const int flags = ::fcntl(descriptor_, F_GETFL); flags >= 0 && (flags & O_ACCMODE) == O_RDONLY)
            return DescriptorRefusal::READ_ONLY;
    return DescriptorRefusal::NONE;
}

std::optional<int> OutputPlace::callersDescriptor() const noexcept {
    if (taken_ < 0 || descriptorRefusal() != DescriptorRefusal::NONE) return std::nullopt;
    return taken_;
}

const char* OutputPlace::systemFolder() const {
    const std::lock_guard lock(folder_->lock);
    if (folder_->failure || !folder_->base) return nullptr;
    if (folder_->system) return *folder_->system;
    // the folders the write makes are in the last one there
    const int here = folder_->here()->fd;
    struct statfs kind;
    struct stat st, devices, root;
    // /dev itself, or a folder of its file system where that is one of its own
    const bool ofTheDevices =
        ::fstat(here, &st) == 0 && ::stat("/dev", &devices) == 0 &&
        (identityOf(st) == identityOf(devices) ||
         (st.st_dev == devices.st_dev && ::stat("/", &root) == 0 && root.st_dev != devices.st_dev));
    const char* system = ::fstatfs(here, &kind) == 0 && kind.f_type == PROC_SUPER_MAGIC ? "/proc"
                         : ofTheDevices                                                 ? "/dev"
                                                                                        : nullptr;
    folder_->system = system;
    return system;
}

OutputPlace OutputPlace::inHeldFolder(int folder, const fs::path& folderPath, const fs::path& name, bool findsAgain) {
    OutputPlace place;
    place.folder_ = std::make_shared<Folder>();
    place.folder_->path = folderPath;
    place.folder_->base = hold(folder);
    place.folder_->findsAgain = findsAgain;
    place.name_ = name;
    place.atEnd_ = AtEnd::KEEP;
    place.path_ = joinPath(folderPath, name);
    return place;
}

#endif

OutputPlace OutputPlace::file(const fs::path& name) const {
    OutputPlace file;
    file.folder_ = folder_;
    file.name_ = name;
    file.atEnd_ = AtEnd::KEEP;
    file.path_ = joinPath(path_, name);
    file.failure_ = failure_;
    file.taken_ = taken_;
    file.own_ = own_;
    return file;
}

const fs::path& OutputPlace::folderPath() const noexcept { return folder_->path; }

}  // namespace mirt::platform
