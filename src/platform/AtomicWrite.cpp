#include "platform/AtomicWrite.h"

#include "platform/FileInternals.h"
#include "platform/FolderListing.h"
#include "platform/Process.h"
#include "values/Utf16.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

namespace mirt::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".mirt-tmp";

// At most this much of the target's name (bytes; on Windows UTF-16 units) begins the name of its
// temporary file, which so stays under 100 whatever the target's: a target's name may take all of
// the 255 a file system allows.
constexpr std::size_t kNamePart = 64;

// The length of the target name's part in its temporary's name, cut before a character
// (values::cutBeforeCharacter): on Windows of UTF-16 units.
std::size_t namePartLength(const fs::path::string_type& name) {
    if (name.size() <= kNamePart) return name.size();
#ifdef _WIN32
    return values::cutBeforeCharacter(std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size()),
                                      kNamePart);
#else
    return values::cutBeforeCharacter(name, kNamePart);
#endif
}

// A name cut to its first part is told by this after its counter.
constexpr char kCut = '~';

fs::path temporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const fs::path::string_type targetName = target.filename().native();
    const std::size_t part = namePartLength(targetName);
    std::string tail(1, '.');
    tail.append(std::to_string(processId())).append(1, '-').append(std::to_string(++counter));
    if (part < targetName.size()) tail.push_back(kCut);
    tail.append(kTemporarySuffix);
    fs::path::string_type name(1, '.');
    name += targetName.substr(0, part);
    name += fs::path(tail).native();
    return joinPath(target.parent_path(), fs::path(std::move(name)));
}

#ifndef _WIN32
// What a temporary's name tells of its write: the name it was made for (empty where only its first
// part is told) and the writer's process.
struct TemporaryOf {
    std::string target;
    long process = 0;
};

std::optional<TemporaryOf> temporaryOf(std::string_view name) {
    if (!name.ends_with(kTemporarySuffix) || !name.starts_with('.')) return std::nullopt;
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot < 2) return std::nullopt;
    std::string_view tail = name.substr(dot + 1);
    const bool cut = tail.ends_with(kCut);
    if (cut) tail.remove_suffix(1);
    const std::size_t dash = tail.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() < 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1)))
        return std::nullopt;
    TemporaryOf of{.process = std::stol(std::string(tail.substr(0, dash)))};
    if (!cut) of.target = std::string(name.substr(1, dot - 1));
    return of;
}
#endif

// A named temporary file of a write in progress in this process; on Windows with the handle the
// write holds open, or none once it is closed.
struct Temporary {
    fs::path path;
#ifdef _WIN32
    HANDLE handle = INVALID_HANDLE_VALUE;
#else
    int folder = AT_FDCWD;  // `path` is of this folder, which the write holds open while it is here
    int fd = -1;            // the write's file, open while it is here
#endif
    WritesSaid* saying = nullptr;  // whose lines it owes once it may be in place
};

// The named temporary files of the writes in progress. Once they are abandoned no write names a
// file or puts one in place again.
std::mutex temporariesLock;
std::vector<Temporary> temporaries;
bool abandoned = false;

// The lock of the temporary files for a step that names a file or puts it in place; once the writes
// are abandoned it is not given: the caller waits for the end of the process.
std::unique_lock<std::mutex> lockUnlessAbandoned() {
    std::unique_lock lock(temporariesLock);
    if (abandoned) {
        std::condition_variable never;
        never.wait(lock, [] { return false; });
    }
    return lock;
}

// The temporary at `path` no longer the write's, so that nothing removes it; under the lock.
void dropTemporary(const fs::path& path) {
    std::erase_if(temporaries, [&](const Temporary& t) { return t.path == path; });
}

// A write placed forgets its file at once; one that failed, once the writes are abandoned, waits
// for the end of the process rather than saying a failure the interrupt made.
void forgetTemporary(const fs::path& path, bool placed) {
    std::unique_lock lock = placed ? std::unique_lock(temporariesLock) : lockUnlessAbandoned();
    dropTemporary(path);
}

thread_local WritesSaid* sayingHere = nullptr;
std::mutex saidLock;
std::condition_variable saidChanged;
std::size_t owedWrites = 0;

}  // namespace

struct WritesSaidAccess {
    static void owe(WritesSaid& saying) {
        const std::lock_guard lock(saidLock);
        ++saying.owed_;
        ++owedWrites;
    }
    // one of its writes, or all of them
    static void release(WritesSaid& saying, bool all) {
        const std::lock_guard lock(saidLock);
        const std::size_t released = all ? saying.owed_ : std::min<std::size_t>(saying.owed_, 1);
        if (released == 0) return;
        saying.owed_ -= released;
        owedWrites -= released;
        if (owedWrites == 0) saidChanged.notify_all();
    }
};

WritesSaid::WritesSaid() : outer_(sayingHere) { sayingHere = this; }

WritesSaid::~WritesSaid() {
    sayingHere = outer_;
    WritesSaidAccess::release(*this, true);
}

void awaitWritesSaid(std::chrono::milliseconds atMost) {
    std::unique_lock lock(saidLock);
    saidChanged.wait_for(lock, atMost, [] { return owedWrites == 0; });
}

namespace {

// The write of `temporary` may put its file in place from now on: where its thread says its writes,
// their lines are owed. Under temporariesLock.
void owePlacing(const fs::path& temporary) {
    WritesSaid* const saying = sayingHere;
    if (!saying) return;
    for (auto& t : temporaries)
        if (t.path == temporary && !t.saying) {
            t.saying = saying;
            WritesSaidAccess::owe(*saying);
        }
}

// A temporary file abandoned: removed, it never comes to its place and owes nothing.
void removedOnAbandon(const Temporary& t, bool removed) {
    if (removed && t.saying) WritesSaidAccess::release(*t.saying, false);
}

#ifdef _WIN32
// Whether a file was last written at least `age` ago.
bool writtenAtLeastAgo(const fs::path& file, std::chrono::seconds age);

// Removes a temporary file of writeFileAtomically whose writer is gone and that `mayGo` lets go: one
// a writer holds stays.
bool removeAbandoned(const fs::path& file, const std::function<bool(std::FILE*)>& mayGo);
#endif

}  // namespace

bool isAtomicWriteTemporary(std::string_view fileName) {
    return fileName.size() > 1 + kTemporarySuffix.size() && fileName.front() == '.' &&
           fileName.ends_with(kTemporarySuffix);
}

#ifdef _WIN32

namespace {
bool writtenAtLeastAgo(const fs::path& file, std::chrono::seconds age) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return false;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<std::int64_t>((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime);
    };
    // FILETIME counts 100 ns
    return ticks(now) - ticks(data.ftLastWriteTime) >= static_cast<std::int64_t>(age.count()) * 10'000'000;
}

// A writer holds its file open without delete sharing: only a dead writer's file goes.
bool removeAbandoned(const fs::path& file, const std::function<bool(std::FILE*)>& mayGo) {
    std::FILE* open = openRegularFile(file, OpenMode::READ, AtLink::REFUSE);
    if (!open) return false;
    const bool goes = mayGo(open);
    std::fclose(open);
    return goes && ::DeleteFileW(file.c_str());
}
}  // namespace

void probeFolderWrite(const fs::path& folder) {
    const fs::path temporary = temporaryName(joinPath(folder.empty() ? fs::path(".") : folder, "mirt-checker"));
    HANDLE h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw std::system_error(errnoOfOpen(temporary, ::GetLastError()), std::generic_category(),
                                "cannot create " + utf8Path(temporary));
    const bool written = writeAll(h, "\n");
    const DWORD error = ::GetLastError();
    ::CloseHandle(h);
    if (!written)
        throw std::system_error(static_cast<int>(error), std::system_category(), "cannot write " + utf8Path(temporary));
}

namespace {
// The identity of what is at the path itself (a link's own); none where nothing is there, and then
// `error` 0; else the system's error.
std::optional<FileIdentity> entryIdentity(const fs::path& path, DWORD& error) {
    error = 0;
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD failed = ::GetLastError();
        if (failed != ERROR_FILE_NOT_FOUND && failed != ERROR_PATH_NOT_FOUND) error = failed;
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = ::GetFileInformationByHandle(h, &info);
    error = ok ? 0 : ::GetLastError();
    ::CloseHandle(h);
    if (!ok) return std::nullopt;
    return identityOf(info);
}
}  // namespace

namespace {
// What is at the target, taken as `taken` says: answers where it may go, throws where not. Windows has
// no exchange: what is looked at here is what the move that follows replaces, unless it changes between.
void takeAsTheChecks(const fs::path& target, const FileIdentity& there, const TakenAtTheName& taken) {
    const FileKind kind = entryKind(target);
    if (kind == FileKind::REGULAR && taken.regular) {
        TargetKind found = TargetKind::MISSING;
        std::FILE* file = openRegularFile(target, OpenMode::READ, AtLink::REFUSE, &found);
        if (!file) {
            taken.regular(nullptr, std::error_code(errno, std::generic_category()));
            return;
        }
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closed(file, std::fclose);
        taken.regular(file, {});
        return;
    }
    if (there == taken.replaces || (kind != FileKind::REGULAR && kind != FileKind::DIRECTORY && taken.others)) return;
    throw std::system_error(kind == FileKind::DIRECTORY ? EISDIR : EEXIST, std::generic_category(), utf8Path(target));
}
}  // namespace

void writeFileAtomically(const fs::path& target, std::string_view bytes, const TakenAtTheName& taken) {
    // a device name stays a device in every folder: nothing can be renamed over it
    if (isReservedDeviceName(target))
        throw std::system_error(std::make_error_code(std::errc::operation_not_supported), utf8Path(target));
    const fs::path temporary = temporaryName(target);
    HANDLE h = INVALID_HANDLE_VALUE;
    DWORD error = 0;
    {
        const auto lock = lockUnlessAbandoned();
        temporaries.push_back({temporary});
        // DELETE, so that an abandoned write can have its file removed while it is open
        h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        error = ::GetLastError();
        if (h == INVALID_HANDLE_VALUE)
            temporaries.pop_back();
        else
            temporaries.back().handle = h;
    }
    if (h == INVALID_HANDLE_VALUE)
        throw std::system_error(static_cast<int>(error), std::system_category(),
                                "cannot create " + utf8Path(temporary));
    const bool written = writeAll(h, bytes) && ::FlushFileBuffers(h);
    error = ::GetLastError();
    {
        const auto lock = lockUnlessAbandoned();
        ::CloseHandle(h);
        for (auto& t : temporaries)
            if (t.path == temporary) t.handle = INVALID_HANDLE_VALUE;
        if (written) owePlacing(temporary);
    }
    // in place where nothing is there, else over what is there as the caller takes it
    const auto moved = [&] {
        DWORD looked = 0;
        const auto there = entryIdentity(target, looked);
        if (looked != 0) {
            ::SetLastError(looked);
            return false;
        }
        if (there) takeAsTheChecks(target, *there, taken);
        return ::MoveFileExW(temporary.c_str(), target.c_str(),
                             (there ? MOVEFILE_REPLACE_EXISTING : 0) | MOVEFILE_WRITE_THROUGH) != 0;
    };
    bool placed = false;
    try {
        placed = written && moved();
    } catch (...) {
        ::DeleteFileW(temporary.c_str());
        forgetTemporary(temporary, false);
        throw;
    }
    if (!placed) {
        const DWORD moveError = written ? ::GetLastError() : error;
        ::DeleteFileW(temporary.c_str());
        forgetTemporary(temporary, false);
        throw std::system_error(static_cast<int>(moveError), std::system_category(),
                                (written ? "cannot rename " : "cannot write ") + utf8Path(temporary));
    }
    forgetTemporary(temporary, true);
}

void abandonAtomicWrites() {
    const std::lock_guard lock(temporariesLock);
    abandoned = true;
    for (const auto& t : temporaries) {
        if (t.handle == INVALID_HANDLE_VALUE) {
            removedOnAbandon(t, ::DeleteFileW(t.path.c_str()));
            continue;
        }
        // removed as its last handle closes, at the end of the process at the latest
        FILE_DISPOSITION_INFO removed{TRUE};
        ::SetFileInformationByHandle(t.handle, FileDispositionInfo, &removed, sizeof removed);
    }
}
#else

namespace {

// The time of a file's last write, as a count of the file system's clock.
std::int64_t nanosOf(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Whether a time of the file system's clock is at least `age` ago.
bool atLeastAgo(const struct timespec& t, std::chrono::seconds age) {
    struct timespec now;
    return ::clock_gettime(CLOCK_REALTIME, &now) == 0 &&
           nanosOf(now) - nanosOf(t) >= static_cast<std::int64_t>(age.count()) * 1'000'000'000;
}

// Whether the process file system names this process's descriptors, through which a file made without
// a name gets one: without it (a chroot, a sandbox with /proc hidden) every temporary file is named
// from the start.
bool namesThroughProc() {
    static const bool names = [] {
        struct statfs st;
        return ::statfs("/proc/self/fd", &st) == 0 && st.f_type == PROC_SUPER_MAGIC;
    }();
    return names;
}

// A file to write in `folder`: without a name where the file system allows it (O_TMPFILE) and /proc
// can name it later, else at `temporary`; `named` says which. Fails where neither can be made.
int openTemporary(int folder, const fs::path& temporary, ::mode_t mode, bool& named) {
    named = false;
#ifdef O_TMPFILE
    if (namesThroughProc())
        if (const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); fd >= 0) return fd;
#endif
    const auto lock = lockUnlessAbandoned();
    temporaries.push_back({temporary, folder});
    const int fd = ::openat(folder, temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        temporaries.pop_back();
        throwSystemError(error, "cannot create " + utf8Path(temporary));
    }
    temporaries.back().fd = fd;
    named = true;
    return fd;
}

// Gives the unnamed file `fd` the name `temporary` in `folder`; answers 0 or the errno of the failure.
int nameTemporary(int fd, int folder, const fs::path& temporary) {
    const auto lock = lockUnlessAbandoned();
    temporaries.push_back({temporary, folder, fd});
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    temporaries.pop_back();
    return error;
}

// Whether the file system has no such rename (renameat2's flags): EPERM is a refusal (a sticky
// folder's), not an answer that it has none.
bool noSuchRename(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }

// Whether the file system has no hard links (EPERM, as FAT answers a link).
bool noLinks(int error) { return noSuchRename(error) || error == EPERM || error == EMLINK; }

// What tells one state of a file from another: the file, what it holds and when it last changed.
struct Seen {
    FileIdentity identity;
    off_t size;
    std::int64_t written;
    std::int64_t changed;
    bool operator==(const Seen&) const = default;
};

Seen seenOf(const struct stat& st) { return {identityOf(st), st.st_size, nanosOf(st.st_mtim), nanosOf(st.st_ctim)}; }

// Whether a file exchanged out of its name is in the state it was judged in: the same file, of the
// same size and last write (an exchange changes the time of its last change).
bool asJudged(const struct stat& st, const Seen& judged) {
    return identityOf(st) == judged.identity && st.st_size == judged.size && nanosOf(st.st_mtim) == judged.written;
}

// What the judge of a name found: nothing there, what changed as it was judged, or what may go in the
// state it was judged in.
struct Judged {
    enum { FREE, CHANGED, MAY_GO } what = FREE;
    Seen seen{};
};

// What is at `at` in the folder, not followed, taken as `taken` says, before anything moves: answers
// its state where it may go; throws the refusal where it may not (`taken.regular`'s own, EEXIST or
// EISDIR). A regular file is judged by what it holds, read from the file the look found; the state
// answered is the file's after the read, which must be the look's.
Judged takeAsTheChecks(int folder, const char* at, const TakenAtTheName& taken) {
    struct stat st;
    if (::fstatat(folder, at, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return {};
        throwSystemError(errno, "cannot look at the name");
    }
    if (!S_ISREG(st.st_mode) || !taken.regular) {
        if (identityOf(st) == taken.replaces || (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && taken.others))
            return {Judged::MAY_GO, seenOf(st)};
        throwSystemError(S_ISDIR(st.st_mode) ? EISDIR : EEXIST, "another file at the name");
    }
    const int fd = ::openat(folder, at, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // another file since the look
        if (errno == ENOENT || errno == ELOOP || errno == ENXIO) return {Judged::CHANGED};
        taken.regular(nullptr, std::error_code(errno, std::generic_category()));
        return {Judged::MAY_GO, seenOf(st)};
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        throwSystemError(error, "cannot look at the file at the name");
    }
    if (seenOf(opened) != seenOf(st)) {
        ::close(fd);
        return {Judged::CHANGED};
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        throw std::bad_alloc();
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closed(file, std::fclose);
    taken.regular(file, {});
    if (::fstat(fd, &opened) != 0) throwSystemError(errno, "cannot look at the file at the name");
    // what was read is what the look found
    if (seenOf(opened) != seenOf(st)) return {Judged::CHANGED};
    return {Judged::MAY_GO, seenOf(opened)};
}

// Whether what is at `at` in the folder is still in the state `seen`.
bool stillAsSeen(int folder, const char* at, const Seen& seen) {
    struct stat st;
    return ::fstatat(folder, at, &st, AT_SYMLINK_NOFOLLOW) == 0 && seenOf(st) == seen;
}

// Whether the file at `at` in the folder is the open file `fd`.
bool isTheFile(int folder, const char* at, int fd) {
    struct stat there, own;
    return ::fstatat(folder, at, &there, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &own) == 0 &&
           identityOf(there) == identityOf(own);
}

// Puts what an exchange took out of the name `to` back there from `temporary`, by the same exchange,
// so that the temporary's name holds the write's own file (`fd`) again; where the exchange fails, by
// a plain rename over the write's file. Where neither can be done, or another file has come out, the
// temporary's name holds what is not the write's: it is dropped from the temporaries, so that nothing
// removes it, and LeftAsideError says where it lies and why. Under the lock of the temporary files.
void putBack(int folder, int fd, const fs::path& temporary, const char* to) {
    const char* from = temporary.c_str();
    int error = 0;
    if (::renameat2(folder, from, folder, to, RENAME_EXCHANGE) == 0) {
        if (isTheFile(folder, from, fd)) return;
    } else {
        error = errno;
        if (isTheFile(folder, to, fd) && ::renameat(folder, from, folder, to) == 0) return;
    }
    dropTemporary(temporary);
    throw LeftAsideError({temporary, error ? std::error_code(error, std::generic_category()) : std::error_code()},
                         "cannot put back what came out of the name");
}

// Puts the complete file `temporary` (open as `fd`) of the folder at `name`. A free name is taken by a
// rename that does not replace. What is there is judged first (takeAsTheChecks), then exchanged for
// the file and looked at once at the temporary's name, under the lock of the temporary files (an
// interrupt removes no name meanwhile): removed where it is as judged; else put back at once by the
// same exchange (putBack) and judged afresh. Where the file system has no exchange, what was judged is
// looked at once more and renamed onto. Where it has no rename that does not replace, a hard link takes
// a free name; where it has no links either, a free name is looked at last and renamed onto. Answers
// what was judged and could not be removed from the temporary's name, where it stays (no longer the
// write's temporary); throws where the file is not put in place.
std::optional<LeftAside> putInPlace(int folder, int fd, const fs::path& temporary, const fs::path& name,
                                    const TakenAtTheName& taken) {
    const char* from = temporary.c_str();
    const char* to = name.c_str();
    bool noRenameThatKeeps = false, noExchange = false;
    // a name that is freed, taken or changed as it is judged is tried again
    for (int tries = 0; tries < 8; ++tries) {
        if (!noRenameThatKeeps) {
            if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return std::nullopt;
            if (errno != EEXIST && !noSuchRename(errno)) throwSystemError(errno, "cannot rename");
            noRenameThatKeeps = errno != EEXIST;
        }
        if (noRenameThatKeeps) {
            // a link does not replace either
            if (::linkat(folder, from, folder, to, 0) == 0) {
                ::unlinkat(folder, from, 0);
                return std::nullopt;
            }
            if (errno != EEXIST && !noLinks(errno)) throwSystemError(errno, "cannot link");
            if (errno != EEXIST) {
                // neither: the name looked at last, then renamed onto
                struct stat st;
                if (::fstatat(folder, to, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (errno != ENOENT) throwSystemError(errno, "cannot look at the name");
                    if (::renameat(folder, from, folder, to) != 0) throwSystemError(errno, "cannot rename");
                    return std::nullopt;
                }
            }
        }
        const Judged judged = takeAsTheChecks(folder, to, taken);
        if (judged.what != Judged::MAY_GO) continue;
        if (!noExchange) {
            const auto lock = lockUnlessAbandoned();
            if (::renameat2(folder, from, folder, to, RENAME_EXCHANGE) == 0) {
                // out of its name for this one look
                struct stat out;
                if (::fstatat(folder, from, &out, AT_SYMLINK_NOFOLLOW) != 0) {
                    // removed by another (a sweep of leftovers): the file is in place
                    if (errno == ENOENT) return std::nullopt;
                    const int error = errno;
                    putBack(folder, fd, temporary, to);
                    throwSystemError(error, "cannot look at what came out of the name");
                }
                if (!asJudged(out, judged.seen)) {
                    putBack(folder, fd, temporary, to);
                    continue;
                }
                if (::unlinkat(folder, from, 0) == 0) return std::nullopt;
                // the file in place all the same; what it replaced stays, no longer the write's temporary
                const int error = errno;
                dropTemporary(temporary);
                return LeftAside{temporary, std::error_code(error, std::generic_category())};
            }
            if (errno == ENOENT) continue;  // gone meanwhile
            if (!noSuchRename(errno)) throwSystemError(errno, "cannot exchange");
            noExchange = true;
        }
        // no exchange here: what was judged looked at once more as it was judged, then renamed onto
        if (!stillAsSeen(folder, to, judged.seen)) continue;
        if (::renameat(folder, from, folder, to) != 0) throwSystemError(errno, "cannot rename");
        return std::nullopt;
    }
    throwSystemError(EEXIST, "the name changes as it is taken");
}

// Whether the writer of a temporary may still be at work on it: its process is this one or lives,
// and the temporary came to its name less than a minute ago (a process of that number since is
// another).
bool writerMayBeAlive(long process, const struct stat& st) {
    if (process == processId()) return true;
    if (process <= 0 || (::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH)) return false;
    return !atLeastAgo(st.st_ctim, std::chrono::seconds(60));
}

// Puts what may be a report, at the temporary `temporary` (open as `fd`), back at the name `target` it
// was put out of: where that is free, or holds a file `givesWay` lets go that no live writer holds
// (locked), as a write puts its file in place. Answers whether it is back.
bool putBackAt(int folder, int fd, const std::string& temporary, const std::string& target,
               const std::function<bool(std::FILE*)>& givesWay) {
    const TakenAtTheName taken{.regular = [&](std::FILE* file, const std::error_code&) {
        if (!file || ::flock(::fileno(file), LOCK_EX | LOCK_NB) != 0 || !givesWay(file))
            throwSystemError(EEXIST, "another file at the name");
    }};
    try {
        putInPlace(folder, fd, temporary, target, taken);
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// Takes the leftover `name` of the folder as removeStaleTemporariesAt says, into `swept`.
void takeLeftover(int folder, const std::string& name, std::chrono::seconds minimumAge, const LeftoversTaken& taken,
                  Leftovers& swept) {
    struct stat st;
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    const bool old = atLeastAgo(st.st_mtim, minimumAge);
    // a link, a pipe or a socket is no report, and no writer's: one a write put out of its name
    if (S_ISLNK(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        if (old && ::unlinkat(folder, name.c_str(), 0) == 0) ++swept.removed;
        return;
    }
    if (!S_ISREG(st.st_mode)) return;
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        throw std::bad_alloc();
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closed(file, std::fclose);
    // a live writer holds the lock until its file is in place
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) return;
    if (taken.mayGo(file)) {
        if (old && ::unlinkat(folder, name.c_str(), 0) == 0) ++swept.removed;
        return;
    }
    // what may be a report, put out of its name by a write that ended before it put it back
    const auto of = temporaryOf(name);
    if (of && writerMayBeAlive(of->process, st)) return;
    const std::string target = of ? of->target : std::string();
    if (!target.empty() && putBackAt(folder, fd, name, target, taken.givesWay))
        swept.putBack.emplace_back(name, target);
    else
        swept.kept.emplace_back(name, target);
}

}  // namespace

void probeFolderWriteAt(int folder) {
    const fs::path temporary = temporaryName("mirt-checker");
    bool named = false;
    const int fd = openTemporary(folder, temporary, 0600, named);
    // a full disk refuses even one byte
    const bool written = writeAll(fd, "\n");
    const int error = errno;
    if (named) {
        ::unlinkat(folder, temporary.c_str(), 0);
        forgetTemporary(temporary, true);
    }
    ::close(fd);
    if (!written) throwSystemError(error, "cannot write " + utf8Path(temporary));
}

namespace {
std::atomic<FileMade> fileMadeTold{nullptr};
}  // namespace

void tellFilesMadeTo(FileMade told) noexcept { fileMadeTold.store(told); }

namespace {
std::atomic<FolderMade> folderMadeTold{nullptr};
}  // namespace

void tellFoldersMadeTo(FolderMade told) noexcept { folderMadeTold.store(told); }

void tellFolderMade(int parent, const std::string& name, const std::optional<FileIdentity>& made) noexcept {
    if (const FolderMade told = folderMadeTold.load()) told(parent, name, made);
}

std::optional<LeftAside> writeFileAtomicallyAt(int folder, const fs::path& name, std::string_view bytes,
                                               const TakenAtTheName& taken) {
    const fs::path temporary = temporaryName(name);
    bool named = false;
    const int fd = openTemporary(folder, temporary, 0666, named);
    if (const FileMade told = fileMadeTold.load()) {
        struct stat st;
        if (::fstat(fd, &st) == 0) told(folder, name, temporary, identityOf(st));
    }
    // the temporary file goes where it is still the write's own
    const auto removeTemporary = [&] {
        if (!named) return;
        if (isTheFile(folder, temporary.c_str(), fd)) ::unlinkat(folder, temporary.c_str(), 0);
        forgetTemporary(temporary, false);
    };
    auto abandon = [&](int error, const std::string& what) {
        removeTemporary();
        ::close(fd);
        throwSystemError(error, what + " " + utf8Path(temporary));
    };
    if (::flock(fd, LOCK_EX) != 0) abandon(errno, "cannot lock");
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) abandon(errno, "cannot write");
    if (!named) {
        // the complete file gets its name only now, still locked
        if (const int error = nameTemporary(fd, folder, temporary)) abandon(error, "cannot link");
        named = true;
    }
    // the folder is flushed once the rename is in it, so that a file said saved stays after a power
    // loss; a folder that may be written but not read (mode 0300) cannot be opened to be flushed
    const int folderFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 && errno != EACCES && errno != EPERM) abandon(errno, "cannot open the folder of");
    const auto flushedFolder = [&] {
        if (folderFd < 0) return 0;
        const int flushed = ::fsync(folderFd) == 0 || errno == EINVAL ? 0 : errno;
        ::close(folderFd);
        return flushed;
    };
    {
        const auto lock = lockUnlessAbandoned();
        owePlacing(temporary);
    }
    std::optional<LeftAside> left;
    try {
        left = putInPlace(folder, fd, temporary, name, taken);
    } catch (...) {
        if (folderFd >= 0) ::close(folderFd);
        removeTemporary();
        ::close(fd);
        throw;
    }
    forgetTemporary(temporary, true);
    ::close(fd);
    // in place, but not yet for good: said as a failed write
    if (const int error = flushedFolder()) throwSystemError(error, "cannot flush the folder of " + utf8Path(name));
    return left;
}

Leftovers removeStaleTemporariesAt(int folder, std::chrono::seconds minimumAge, const LeftoversTaken& taken) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) throwSystemError(errno, "cannot list the folder");
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listed), ::closedir);
    if (!dir) {
        const int error = errno;
        ::close(listed);
        throwSystemError(error, "cannot list the folder");
    }
    std::vector<std::string> stale;
    while (const dirent* found = ::readdir(dir.get()))
        if (isAtomicWriteTemporary(found->d_name)) stale.emplace_back(found->d_name);
    Leftovers swept;
    for (const auto& name : stale) takeLeftover(folder, name, minimumAge, taken, swept);
    return swept;
}

void abandonAtomicWrites() {
    const std::lock_guard lock(temporariesLock);
    abandoned = true;
    // a name that holds another file than the write's (put there since) is left as it is
    for (const auto& t : temporaries)
        removedOnAbandon(t, isTheFile(t.folder, t.path.c_str(), t.fd) && ::unlinkat(t.folder, t.path.c_str(), 0) == 0);
}

#endif

#ifdef _WIN32
Leftovers removeStaleTemporaries(const fs::path& folder, std::chrono::seconds minimumAge, const LeftoversTaken& taken) {
    Leftovers swept;
    try {
        for (const auto& [file, kind] :
             listFolder(folder, [](const fs::path& name) { return isAtomicWriteTemporary(utf8Path(name)); }))
            if (kind == TargetKind::REGULAR && writtenAtLeastAgo(file, minimumAge) &&
                removeAbandoned(file, taken.mayGo))
                ++swept.removed;
    } catch (const fs::filesystem_error& e) {
        throw std::system_error(e.code(), e.what());
    }
    return swept;
}
#endif

}  // namespace mirt::platform
