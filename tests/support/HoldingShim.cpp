// A library the tests preload into the checker (LD_PRELOAD) to put it at a point of their choosing,
// or to take away what the system gives, as its environment says:
//   MIRT_SHIM_NO_TMPFILE=1       files without a name cannot be made (O_TMPFILE fails, as on a file
//                                system without it);
//   MIRT_SHIM_NO_RANDOM=<which>  the system's random sources fail, as under a filter of system calls
//                                or on an old kernel: getrandom at every call (getrandom), at its
//                                first (first), or getrandom, getentropy and /dev/urandom (all);
//   MIRT_SHIM_HOLD_FSYNC=<n>     the n-th fsync of a file (the n-th protocol written; a folder's flush
//                                after its rename is not counted) is held;
//   MIRT_SHIM_HOLD_FOLDER_FSYNC=<n>
//                                the n-th fsync of a folder (a protocol's once it is in place) is held;
//   MIRT_SHIM_FOLDER_FSYNC=<errno>
//                                a folder's fsync fails with that errno (a number: 5 EIO, a failing
//                                disk; 22 EINVAL, a file system that flushes no folder);
//   MIRT_SHIM_CALLS=<file>       each fsync of a file ("fsync"), of a folder ("fsync folder") and each
//                                rename of a temporary file into place ("rename") is added to the file,
//                                a line each, in the order they come;
//   MIRT_SHIM_HOLD_RENAME=<n>    the n-th rename of a temporary file (a protocol's, named, into place)
//                                is held;
//   MIRT_SHIM_HOLD_LOG=<bytes>   a write into mirt-checker.log of a line holding <bytes> is held;
//   MIRT_SHIM_HOLD_FRAME=<kind>  a process of a report apart is held as it sends its run a frame of that
//                                kind (its first byte, sendmsg: E its end);
//   MIRT_SHIM_HOLD_INTERRUPT=1   the thread that an interrupt wakes (its sem_wait returns) is held;
//   MIRT_SHIM_INTERRUPT=handler  SIGINT comes as the program sets its handler of it, whose thread is
//                                then held;
//   MIRT_SHIM_INTERRUPT=output   SIGINT comes as the program first writes to standard output;
//   MIRT_SHIM_INTERRUPT=output:<bytes>
//                                SIGINT comes as the program first writes a line holding <bytes> there;
//   MIRT_SHIM_INTERRUPT=fsync:<n>
//                                SIGINT comes at the n-th fsync, which goes on once a thread is held;
//   MIRT_SHIM_INTERRUPT=rename:<n>
//                                SIGINT comes once the n-th temporary file is renamed into place, whose
//                                writer goes on once the interrupt has come to the temporary files: a
//                                temporary file's name removed after it, or looked at by the thread the
//                                interrupt wakes and found gone, or that thread waiting for a lock;
//   MIRT_SHIM_INTERRUPT=exchange:<n>
//                                SIGINT comes as the n-th exchange of a temporary file for what is at its
//                                name begins, which waits until the thread the interrupt wakes looks at a
//                                temporary file or waits for a lock; that look waits for the exchange's
//                                end, and the exchange's caller goes on once that thread has removed a
//                                temporary file's name or waits for a lock;
//   MIRT_SHIM_THREADS=<n>        at most n threads of the program run beside its first: pthread_create
//                                fails with EAGAIN beyond them, as under a limit of processes;
//   MIRT_SHIM_PROCESSES=<n>      at most n processes are started (fork and posix_spawn), the others
//                                refused with EAGAIN, as under a limit of processes: counted in each
//                                process;
//   MIRT_SHIM_FAIL_ALLOCATION=<k>
//                                the k-th allocation of the process fails, once (of the run's: a
//                                process of a report apart, marked MIRT_REPORT_APART, neither fails nor
//                                counts allocations): of mimalloc's mi_malloc
//                                and mi_malloc_aligned, which the program's operator new calls (and so
//                                every operator new of its libraries), and of the C library's malloc,
//                                calloc, realloc and the aligned ones, which C code and libstdc++'s own
//                                calls take (a file opened, a folder listed, an exception thrown);
//   MIRT_SHIM_FAIL_PERSIST=1     with it, every allocation from the k-th on fails: memory gone for good;
//   MIRT_SHIM_FAIL_BURST=<n>     with it, the n allocations from the k-th on fail: memory short a
//                                moment longer than one call;
//   MIRT_SHIM_RUN_FAILS_FROM=<bytes>
//                                in a process that checks no report apart (whose environment does not
//                                mark it MIRT_REPORT_APART as it starts), every allocation of at least
//                                <bytes> fails: a run whose own process has too little room for a report
//                                that large, which a report's process apart has;
//   MIRT_SHIM_COUNT_ALLOCATIONS=<file>
//                                the number of those allocations is written into the file as the
//                                process ends (exit, _exit, _Exit);
//   MIRT_SHIM_COUNT_MIMALLOC=<file>
//                                as each process ends (exit, _exit, _Exit), a line is added to the
//                                file: "apart" for a process of a report apart, "run" for another, and
//                                the number of blocks it asked of mimalloc (mi_malloc, mi_malloc_aligned);
//   MIRT_SHIM_COUNT_AT_RENAMES=<file>
//                                as each temporary file is put in place (a protocol's end: renamed
//                                there, or, where an exchange took the place of a file, once that file
//                                is removed), the number of allocations so far is added to the file, a
//                                line each;
//   MIRT_SHIM_COUNT_AT_LOG=<file>
//                                as each line goes into mirt-checker.log, the number of allocations
//                                so far is added to the file, a line each;
// and a program it is preloaded into may count them and name the one that fails itself
// (mirt_shim_allocations, mirt_shim_fail_allocation);
//   MIRT_SHIM_FAIL_LOOK=<k>:<errno>[:<n>]
//                                the k-th look at a path fails with that errno (a number: 12 ENOMEM, 5
//                                EIO, 13 EACCES), once (or the n looks from the k-th): a call of the stat family on a path (stat,
//                                lstat, fstatat, statx and their kin), access and faccessat, readlink
//                                and readlinkat, realpath, getcwd, an open of a path with O_PATH, and
//                                fstatfs (a look at the file system a folder held open is on);
//   MIRT_SHIM_LOOKS=<file>       each such look is added to the file, a line each: its call and path;
//   MIRT_SHIM_AT_LOOK=<k>:<action>
//                                as the k-th look begins, the tree changes: unlink:<path> removes the
//                                path (a link taken away), symlink:<target>:<path> makes a link there (a
//                                link put in), rename:<from>:<to> renames a file there (a file put at
//                                the name, or swapped for the one there), fill:<from>:<to> writes the
//                                bytes of a file into the one at <to> in place, mkdir:<path> makes a
//                                folder, kill ends the process at once (SIGKILL);
//   MIRT_SHIM_AT_RENAME=<k>:<action>
//                                the same as the k-th call that puts a file at a name begins (rename,
//                                renameat, renameat2, linkat);
//   MIRT_SHIM_PUTS=<file>        each such call is added to the file, a line each: "<k> <call>" (of
//                                renameat2 with RENAME_EXCHANGE "renameat2 exchange");
//   MIRT_SHIM_FAIL_PUTS=<k>:<errno>
//                                those calls fail with that errno from the k-th on;
//   MIRT_SHIM_FAIL_UNLINK=<errno>
//                                a removal of a temporary file's name (unlink, unlinkat) fails so;
//   MIRT_SHIM_AT_READ=<k>:<action>
//                                the same as the k-th read of a regular file by the C library's streams
//                                (fread) ends;
//   MIRT_SHIM_READS=<file>       each such read is added to the file, a line each: its file's path;
//   MIRT_SHIM_ACTED=<file>       made where the action succeeded, holding how many temporary files had
//                                been renamed into place before it (empty where a signal ended the
//                                process before that was written; an end by exit waits for an action
//                                under way, as for another process's change of the tree);
//   MIRT_SHIM_NO_RENAME_FLAGS=1  renameat2 with flags fails (EINVAL), as on a file system without a
//                                rename that does not replace or exchanges;
//   MIRT_SHIM_NO_EXCHANGE=1      renameat2's exchange alone fails so;
//   MIRT_SHIM_NO_LINKS=1         linkat fails (EPERM), and so do files without a name, as on a file
//                                system without hard links;
// and the looks and those calls may be counted by the program it is preloaded into (mirt_shim_looks,
// mirt_shim_renames);
//   MIRT_SHIM_HELD=<file>        made when a thread is held; once it is there, no thread of any process
//                                is held again;
//   MIRT_SHIM_RELEASE=<file>     a held thread goes on once this file exists; without it, a held thread
//                                waits until the process ends.

// the calls are defined here, not wrapped
#undef _FORTIFY_SOURCE

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

std::string_view setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::atomic<bool> someoneHeld{false};

// An interrupt raised at a rename or an exchange of a temporary file (MIRT_SHIM_INTERRUPT), and whether
// it has since come to the temporary files; the thread the interrupt woke.
std::atomic<bool> interruptedAtRename{false};
std::atomic<bool> temporariesReached{false};
thread_local bool wokenByTheInterrupt = false;
// SIGINT raised as an exchange begins: whether the thread it woke has come to the temporary files
// (looked at one, or waits for a lock), and the exchange made since
std::atomic<bool> interruptAtExchange{false};
std::atomic<bool> interruptCame{false};
std::atomic<bool> exchangeMade{false};

bool isTemporary(const char* path) { return path && std::string_view(path).ends_with(".mirt-tmp"); }

// A look by the thread the interrupt woke at a temporary file: found gone, the interrupt has come to it;
// found, while an exchange waits for it, it waits for the exchange's end.
void lookedAt(const char* path, int result) {
    if (!wokenByTheInterrupt || !isTemporary(path)) return;
    const int saved = errno;
    if (result != 0 && errno == ENOENT && interruptedAtRename) temporariesReached = true;
    if (result == 0 && interruptAtExchange) {
        interruptCame = true;
        while (!exchangeMade) ::usleep(1000);
    }
    errno = saved;
}

void hold() {
    if (const auto marker = std::string(setting("MIRT_SHIM_HELD")); !marker.empty()) {
        // once: the processes a run forks count apart, and the first of them is held
        static const auto access = next<int (*)(const char*, int)>("access");
        if (access(marker.c_str(), F_OK) == 0) return;
        static const auto open = next<Open>("open");
        if (const int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644); fd >= 0) ::close(fd);
    }
    someoneHeld = true;
    const auto release = std::string(setting("MIRT_SHIM_RELEASE"));
    if (release.empty())
        for (;;) ::pause();
    static const auto access = next<int (*)(const char*, int)>("access");
    while (access(release.c_str(), F_OK) != 0) ::usleep(1000);
}

// The argument of MIRT_SHIM_INTERRUPT=<point>:<argument> (empty for <point> alone); absent where it names
// another point or none.
std::optional<std::string_view> interruptAt(std::string_view point) {
    const auto value = setting("MIRT_SHIM_INTERRUPT");
    if (value == point) return std::string_view();
    if (value.size() > point.size() && value.starts_with(point) && value[point.size()] == ':')
        return value.substr(point.size() + 1);
    return std::nullopt;
}

bool refused(const char* path, int flags) {
    if ((flags & O_TMPFILE) == O_TMPFILE &&
        (!setting("MIRT_SHIM_NO_TMPFILE").empty() || !setting("MIRT_SHIM_NO_LINKS").empty())) {
        errno = EOPNOTSUPP;
        return true;
    }
    if (setting("MIRT_SHIM_NO_RANDOM") == "all" && std::strcmp(path, "/dev/urandom") == 0) {
        errno = ENOENT;
        return true;
    }
    return false;
}

int modeOf(int flags, va_list arguments) { return flags & (O_CREAT | O_TMPFILE) ? va_arg(arguments, int) : 0; }

// Whether the descriptor is the log's; allocates nothing, so that the allocations counted are the
// program's alone.
bool isLog(int fd) {
    if (fd <= STDERR_FILENO) return false;
    char link[32];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    static const auto readlink = next<ssize_t (*)(const char*, char*, std::size_t)>("readlink");
    const ssize_t n = readlink(link, path, sizeof path);
    return n > 0 && std::string_view(path, static_cast<std::size_t>(n)).ends_with("/mirt-checker.log");
}

}  // namespace

namespace {
std::atomic<long> allocations{0};
// a process of a report apart, which its run started: the allocations failed and counted are the run's
const bool aReportApart = std::getenv("MIRT_REPORT_APART") != nullptr;
// read before the first allocation: nothing here may allocate
std::atomic<long> failedAllocation = [] {
    const char* k = std::getenv("MIRT_SHIM_FAIL_ALLOCATION");
    return k && !aReportApart ? std::strtol(k, nullptr, 10) : 0;
}();

const bool failPersists = [] { return std::getenv("MIRT_SHIM_FAIL_PERSIST") != nullptr; }();
const long failBurst = [] {
    const char* n = std::getenv("MIRT_SHIM_FAIL_BURST");
    return n ? std::max(1L, std::strtol(n, nullptr, 10)) : 1L;
}();

// none where 0
const std::size_t runFailsFrom = [] {
    const char* bytes = std::getenv("MIRT_SHIM_RUN_FAILS_FROM");
    return bytes && !std::getenv("MIRT_REPORT_APART") ? static_cast<std::size_t>(std::strtoull(bytes, nullptr, 10))
                                                      : std::size_t{0};
}();

bool failsNow(std::size_t size) {
    const long k = ++allocations;
    const long failed = failedAllocation.load(std::memory_order_relaxed);
    if (runFailsFrom != 0 && size >= runFailsFrom) return true;
    return failed > 0 && k >= failed && (failPersists || k - failed < failBurst);
}

// The allocations counted so far, written into the file (its end, where `appended`).
void writeAllocations(const char* file, bool appended) {
    if (!file || aReportApart) return;
    static const auto open = next<Open>("open");
    const int fd = open(file, O_WRONLY | O_CREAT | O_CLOEXEC | (appended ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) return;
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%ld\n", allocations.load());
    static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
    if (n > 0) (void)realWrite(fd, text, static_cast<std::size_t>(n));
    ::close(fd);
}

// The blocks asked of mimalloc, in every process, a report's apart too.
std::atomic<long> mimallocBlocks{0};

// The first `n` bytes of `line` added to the end of `file`, where it is set; nothing here allocates.
void appendLine(const char* file, const char* line, int n) {
    if (!file || n <= 0) return;
    static const auto open = next<Open>("open");
    const int fd = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
    (void)realWrite(fd, line, static_cast<std::size_t>(n));
    ::close(fd);
}

void sayMimallocBlocks() {
    char line[40];
    const int n = std::snprintf(line, sizeof line, "%s %ld\n", aReportApart ? "apart" : "run", mimallocBlocks.load());
    appendLine(std::getenv("MIRT_SHIM_COUNT_MIMALLOC"), line, std::min<int>(n, sizeof line - 1));
}

void sayAllocations() {
    writeAllocations(std::getenv("MIRT_SHIM_COUNT_ALLOCATIONS"), false);
    sayMimallocBlocks();
}

// A call added to the file of MIRT_SHIM_CALLS, where it is set.
void noteCall(std::string_view call) {
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%.*s\n", static_cast<int>(call.size()), call.data());
    appendLine(std::getenv("MIRT_SHIM_CALLS"), line, std::min<int>(n, sizeof line - 1));
}
// What the tree is changed by at a point of the run (MIRT_SHIM_AT_LOOK, MIRT_SHIM_AT_RENAME): parsed
// from "<what>:<argument>[:<argument>]" into buffers of its own; nothing here allocates.
struct Action {
    enum Kind { NONE, UNLINK, SYMLINK, RENAME, FILL, MKDIR, KILL } kind = NONE;
    char first[4096] = {};
    char second[4096] = {};
};

void parseAction(std::string_view text, Action& action) {
    const auto argument = [&](std::string_view what, Action::Kind kind, bool two) {
        if (!text.starts_with(what)) return false;
        const std::string_view rest = text.substr(what.size());
        const std::size_t colon = two ? rest.find(':') : std::string_view::npos;
        rest.substr(0, colon).copy(action.first, sizeof action.first - 1);
        if (colon != std::string_view::npos) rest.substr(colon + 1).copy(action.second, sizeof action.second - 1);
        action.kind = kind;
        return true;
    };
    argument("unlink:", Action::UNLINK, false) || argument("symlink:", Action::SYMLINK, true) ||
        argument("rename:", Action::RENAME, true) || argument("fill:", Action::FILL, true) ||
        argument("mkdir:", Action::MKDIR, false);
    if (text == "kill") action.kind = Action::KILL;
}

// The files put into place so far: renames of a temporary file that succeeded.
std::atomic<long> placed{0};

// The actions under way: the process ends only once they are done, as another process's change of the
// tree is not cut short by the checker's end.
std::atomic<int> actionsUnderWay{0};
thread_local bool actingHere = false;

void awaitTheActions() {
    for (int waited = 0; !actingHere && actionsUnderWay.load() > 0 && waited < 10000; ++waited) ::usleep(1000);
}

__attribute__((destructor)) void awaitTheActionsAtTheEnd() { awaitTheActions(); }

// Acts, errno kept; where the action succeeded, the file of MIRT_SHIM_ACTED is made holding the count
// of files placed before it.
void act(const Action& action) {
    const int saved = errno;
    ++actionsUnderWay;
    actingHere = true;
    bool done = false;
    switch (action.kind) {
        case Action::UNLINK: {
            static const auto unlink = next<int (*)(const char*)>("unlink");
            done = unlink(action.first) == 0;
            break;
        }
        case Action::SYMLINK:
            done = ::symlink(action.first, action.second) == 0;
            break;
        case Action::RENAME: {
            static const auto rename = next<int (*)(const char*, const char*)>("rename");
            done = rename(action.first, action.second) == 0;
            break;
        }
        case Action::FILL: {
            // the bytes of the first file written into the second in place
            static const auto open = next<Open>("open");
            static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
            const int from = open(action.first, O_RDONLY | O_CLOEXEC);
            const int to = open(action.second, O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
            done = from >= 0 && to >= 0;
            char buffer[4096];
            for (ssize_t n; done && (n = ::read(from, buffer, sizeof buffer)) > 0;)
                done = realWrite(to, buffer, static_cast<std::size_t>(n)) == n;
            if (from >= 0) ::close(from);
            if (to >= 0) ::close(to);
            break;
        }
        case Action::MKDIR:
            done = ::mkdir(action.first, 0777) == 0;
            break;
        case Action::KILL:
            ::raise(SIGKILL);
            break;
        case Action::NONE:
            break;
    }
    if (const char* acted = std::getenv("MIRT_SHIM_ACTED"); acted && done) {
        static const auto open = next<Open>("open");
        static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
        if (const int fd = open(acted, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); fd >= 0) {
            char line[32];
            const int n = std::snprintf(line, sizeof line, "%ld\n", placed.load());
            if (n > 0) (void)realWrite(fd, line, static_cast<std::size_t>(n));
            ::close(fd);
        }
    }
    actingHere = false;
    --actionsUnderWay;
    errno = saved;
}

// The k-th call of a point and what is done as it begins, from a setting "<k>:<action>".
struct ActAt {
    long at = 0;
    Action action;
};

ActAt actAt(const char* setting) {
    ActAt a;
    if (const char* value = std::getenv(setting)) {
        char* end = nullptr;
        a.at = std::strtol(value, &end, 10);
        if (end && *end == ':') parseAction(end + 1, a.action);
        if (a.action.kind == Action::NONE) a.at = 0;
    }
    return a;
}

// The looks at a path: counted, noted, acted at and failed as MIRT_SHIM_FAIL_LOOK, MIRT_SHIM_LOOKS and
// MIRT_SHIM_AT_LOOK say; nothing here allocates.
std::atomic<long> looks{0};

struct LookSettings {
    long failAt = 0;
    long failing = 1;
    int error = 0;
    ActAt acting;
    const char* noted = nullptr;
};

const LookSettings& lookSettings() {
    static const LookSettings settings = [] {
        LookSettings s;
        if (const char* fail = std::getenv("MIRT_SHIM_FAIL_LOOK")) {
            char* end = nullptr;
            s.failAt = std::strtol(fail, &end, 10);
            if (end && *end == ':') s.error = static_cast<int>(std::strtol(end + 1, &end, 10));
            if (end && *end == ':') s.failing = std::max(1L, std::strtol(end + 1, nullptr, 10));
        }
        s.acting = actAt("MIRT_SHIM_AT_LOOK");
        s.noted = std::getenv("MIRT_SHIM_LOOKS");
        return s;
    }();
    return settings;
}

// Whether this look fails (errno set).
bool lookFails(const char* call, const char* path) {
    const LookSettings& s = lookSettings();
    const long k = ++looks;
    if (s.noted) {
        static const auto open = next<Open>("open");
        static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
        if (const int fd = open(s.noted, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644); fd >= 0) {
            char line[4200];
            const int n = std::snprintf(line, sizeof line, "%ld %s %s\n", k, call, path ? path : "");
            if (n > 0) (void)realWrite(fd, line, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof line - 1));
            ::close(fd);
        }
    }
    if (k == s.acting.at) act(s.acting.action);
    if (s.failAt == 0 || k < s.failAt || k >= s.failAt + s.failing) return false;
    errno = s.error;
    return true;
}

// The calls that put a file at a name (the rename family and linkat): counted, acted at as
// MIRT_SHIM_AT_RENAME says, as the k-th begins, and failed as MIRT_SHIM_FAIL_PUTS says.
std::atomic<long> renames{0};

// Answers whether the call fails (MIRT_SHIM_FAIL_PUTS), errno set.
bool putFails(const char* call) {
    static const ActAt acting = actAt("MIRT_SHIM_AT_RENAME");
    static const auto failing = [] {
        std::pair<long, int> from{0, 0};
        if (const char* fail = std::getenv("MIRT_SHIM_FAIL_PUTS")) {
            char* end = nullptr;
            from.first = std::strtol(fail, &end, 10);
            if (end && *end == ':') from.second = static_cast<int>(std::strtol(end + 1, nullptr, 10));
        }
        return from;
    }();
    const long k = ++renames;
    if (const char* noted = std::getenv("MIRT_SHIM_PUTS")) {
        static const auto open = next<Open>("open");
        static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
        if (const int fd = open(noted, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644); fd >= 0) {
            char line[32];
            const int n = std::snprintf(line, sizeof line, "%ld %s\n", k, call);
            if (n > 0) (void)realWrite(fd, line, static_cast<std::size_t>(n));
            ::close(fd);
        }
    }
    if (k == acting.at) act(acting.action);
    if (failing.first == 0 || k < failing.first) return false;
    errno = failing.second;
    return true;
}

// The reads of a regular file by the streams: counted, noted and acted at as MIRT_SHIM_READS and
// MIRT_SHIM_AT_READ say, as each ends.
std::atomic<long> reads{0};

void readEnds(std::FILE* stream) {
    const int saved = errno;
    struct stat st;
    if (stream == stdin || ::fstat(::fileno(stream), &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = saved;
        return;
    }
    static const ActAt acting = actAt("MIRT_SHIM_AT_READ");
    const long k = ++reads;
    if (const char* noted = std::getenv("MIRT_SHIM_READS")) {
        static const auto open = next<Open>("open");
        static const auto realWrite = next<ssize_t (*)(int, const void*, std::size_t)>("write");
        if (const int fd = open(noted, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644); fd >= 0) {
            // its line: "<k> <the file's path>"
            char link[32], path[4096] = {};
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", ::fileno(stream));
            static const auto readlink = next<ssize_t (*)(const char*, char*, std::size_t)>("readlink");
            const ssize_t length = readlink(link, path, sizeof path - 1);
            char line[4200];
            const int n = std::snprintf(line, sizeof line, "%ld %s\n", k, length > 0 ? path : "");
            if (n > 0) (void)realWrite(fd, line, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof line - 1));
            ::close(fd);
        }
    }
    if (k == acting.at) act(acting.action);
    errno = saved;
}

}  // namespace

extern "C" {

long mirt_shim_looks() { return looks.load(); }
long mirt_shim_renames() { return renames.load(); }

#define MIRT_LOOK(call, path, type, ...)       \
    static const auto real = next<type>(call); \
    if (lookFails(call, path)) return -1;      \
    return real(__VA_ARGS__)

int stat(const char* path, struct stat* st) { MIRT_LOOK("stat", path, int (*)(const char*, struct stat*), path, st); }
int stat64(const char* path, struct stat64* st) {
    MIRT_LOOK("stat64", path, int (*)(const char*, struct stat64*), path, st);
}
int lstat(const char* path, struct stat* st) { MIRT_LOOK("lstat", path, int (*)(const char*, struct stat*), path, st); }
int lstat64(const char* path, struct stat64* st) {
    MIRT_LOOK("lstat64", path, int (*)(const char*, struct stat64*), path, st);
}
int fstatat(int folder, const char* path, struct stat* st, int flags) {
    static const auto real = next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    if (!((flags & AT_EMPTY_PATH) && !*path) && lookFails("fstatat", path)) return -1;
    const int result = real(folder, path, st, flags);
    lookedAt(path, result);
    return result;
}
int fstatat64(int folder, const char* path, struct stat64* st, int flags) {
    static const auto real = next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    if (!((flags & AT_EMPTY_PATH) && !*path) && lookFails("fstatat64", path)) return -1;
    const int result = real(folder, path, st, flags);
    lookedAt(path, result);
    return result;
}
int fstatfs(int folder, struct statfs* st) { MIRT_LOOK("fstatfs", "", int (*)(int, struct statfs*), folder, st); }
int fstatfs64(int folder, struct statfs64* st) {
    MIRT_LOOK("fstatfs64", "", int (*)(int, struct statfs64*), folder, st);
}
int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* st) {
    static const auto real = next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    if (!((flags & AT_EMPTY_PATH) && !*path) && lookFails("statx", path)) return -1;
    return real(folder, path, flags, mask, st);
}
int access(const char* path, int mode) { MIRT_LOOK("access", path, int (*)(const char*, int), path, mode); }
int faccessat(int folder, const char* path, int mode, int flags) {
    MIRT_LOOK("faccessat", path, int (*)(int, const char*, int, int), folder, path, mode, flags);
}
ssize_t readlink(const char* path, char* buffer, std::size_t size) {
    MIRT_LOOK("readlink", path, ssize_t(*)(const char*, char*, std::size_t), path, buffer, size);
}
ssize_t readlinkat(int folder, const char* path, char* buffer, std::size_t size) {
    MIRT_LOOK("readlinkat", path, ssize_t(*)(int, const char*, char*, std::size_t), folder, path, buffer, size);
}
char* realpath(const char* path, char* resolved) {
    static const auto real = next<char* (*)(const char*, char*)>("realpath");
    if (lookFails("realpath", path)) return nullptr;
    return real(path, resolved);
}
char* getcwd(char* buffer, std::size_t size) {
    static const auto real = next<char* (*)(char*, std::size_t)>("getcwd");
    if (lookFails("getcwd", "")) return nullptr;
    return real(buffer, size);
}

#undef MIRT_LOOK

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<Open>("open");
    if ((flags & O_PATH) && lookFails("open", path)) return -1;
    return refused(path, flags) ? -1 : real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<Open>("open64");
    if ((flags & O_PATH) && lookFails("open64", path)) return -1;
    return refused(path, flags) ? -1 : real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<OpenAt>("openat");
    if ((flags & O_PATH) && lookFails("openat", path)) return -1;
    return refused(path, flags) ? -1 : real(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = next<OpenAt>("openat64");
    if ((flags & O_PATH) && lookFails("openat64", path)) return -1;
    return refused(path, flags) ? -1 : real(folder, path, flags, mode);
}

ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
    static std::atomic_flag failedOnce = ATOMIC_FLAG_INIT;
    const auto which = setting("MIRT_SHIM_NO_RANDOM");
    if (which == "getrandom" || which == "all" || (which == "first" && !failedOnce.test_and_set())) {
        errno = ENOSYS;
        return -1;
    }
    static const auto real = next<ssize_t (*)(void*, size_t, unsigned int)>("getrandom");
    return real(buffer, length, flags);
}

int getentropy(void* buffer, size_t length) {
    if (setting("MIRT_SHIM_NO_RANDOM") == "all") {
        errno = ENOSYS;
        return -1;
    }
    static const auto real = next<int (*)(void*, size_t)>("getentropy");
    return real(buffer, length);
}

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        noteCall("fsync folder");
        static std::atomic<long> folderCalls{0};
        static const long heldFolder = std::atol(std::string(setting("MIRT_SHIM_HOLD_FOLDER_FSYNC")).c_str());
        if (++folderCalls == heldFolder) hold();
        static const int error = std::atoi(std::string(setting("MIRT_SHIM_FOLDER_FSYNC")).c_str());
        if (error == 0) return real(fd);
        errno = error;
        return -1;
    }
    noteCall("fsync");
    static std::atomic<long> calls{0};
    static const long held = std::atol(std::string(setting("MIRT_SHIM_HOLD_FSYNC")).c_str());
    const long call = ++calls;
    if (call == held) hold();
    if (const auto n = interruptAt("fsync"); n && call == std::atol(std::string(*n).c_str())) {
        ::raise(SIGINT);
        while (!someoneHeld) ::usleep(1000);
    }
    return real(fd);
}

extern "C++" {
namespace {
// a temporary file exchanged for what was at its name, not yet exchanged back
std::atomic<bool> exchanged{false};

// SIGINT raised, the caller held until the interrupt has come to the temporary files.
void interruptUntilReached() {
    interruptedAtRename = true;
    ::raise(SIGINT);
    while (!temporariesReached) ::usleep(1000);
}

// A rename of a temporary file into place (rename, renameat, renameat2): held, noted and counted as
// the settings say, the rename made by `real`.
// An exchange is not counted among the renames of temporary files into place: it is the second step
// of one, or its step back.
template <class Real>
int renameOf(const char* what, const char* from, Real real, bool exchange = false) {
    static std::atomic<long> calls{0};
    static const long held = std::atol(std::string(setting("MIRT_SHIM_HOLD_RENAME")).c_str());
    const bool failedPut = putFails(what);
    const bool placing = std::string_view(from).ends_with(".mirt-tmp");
    const bool temporary = placing && !exchange;
    const long call = temporary ? ++calls : 0;
    if (temporary && call == held) hold();
    if (temporary) noteCall("rename");
    static std::atomic<long> exchanges{0};
    const auto n = interruptAt("exchange");
    const bool interrupting = n && placing && exchange && ++exchanges == std::atol(std::string(*n).c_str());
    if (interrupting) {
        interruptAtExchange = true;
        ::raise(SIGINT);
        while (!interruptCame) ::usleep(1000);
    }
    const int result = failedPut ? -1 : real();
    if (interrupting) {
        // on once the interrupt has removed a temporary file's name, or waits for a lock
        exchangeMade = true;
        while (!temporariesReached) ::usleep(1000);
    }
    if (placing && result == 0) ++placed;
    // a file is in place once renamed there, or once what an exchange took out of its place is gone
    if (temporary && result == 0) writeAllocations(std::getenv("MIRT_SHIM_COUNT_AT_RENAMES"), true);
    if (placing && exchange && result == 0) exchanged = !exchanged;
    if (const auto n = interruptAt("rename"); n && temporary && call == std::atol(std::string(*n).c_str()))
        interruptUntilReached();
    return result;
}
}  // namespace
}

int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return renameOf("rename", from, [&] { return real(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return renameOf("renameat", from, [&] { return real(fromFolder, from, toFolder, to); });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    const bool refused = flags != 0 && (!setting("MIRT_SHIM_NO_RENAME_FLAGS").empty() ||
                                        ((flags & RENAME_EXCHANGE) && !setting("MIRT_SHIM_NO_EXCHANGE").empty()));
    return renameOf(
        flags & RENAME_EXCHANGE ? "renameat2 exchange" : "renameat2", from,
        [&] {
            if (!refused) return real(fromFolder, from, toFolder, to, flags);
            errno = EINVAL;
            return -1;
        },
        (flags & RENAME_EXCHANGE) != 0);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (putFails("linkat")) return -1;
    if (!setting("MIRT_SHIM_NO_LINKS").empty()) {
        errno = EPERM;
        return -1;
    }
    const int result = real(fromFolder, from, toFolder, to, flags);
    if (result == 0 && std::string_view(from).ends_with(".mirt-tmp")) ++placed;
    return result;
}

// Whether a removal of a temporary file's name fails (MIRT_SHIM_FAIL_UNLINK), errno set.
bool unlinkFails(const char* path) {
    static const int error = std::atoi(std::string(setting("MIRT_SHIM_FAIL_UNLINK")).c_str());
    if (error == 0 || !isTemporary(path)) return false;
    errno = error;
    return true;
}

int unlink(const char* path) {
    static const auto real = next<int (*)(const char*)>("unlink");
    const int result = unlinkFails(path) ? -1 : real(path);
    if (interruptedAtRename && isTemporary(path)) temporariesReached = true;
    return result;
}

int unlinkat(int folder, const char* path, int flags) {
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    const int result = unlinkFails(path) ? -1 : real(folder, path, flags);
    if (result == 0 && std::string_view(path).ends_with(".mirt-tmp") && exchanged.exchange(false))
        writeAllocations(std::getenv("MIRT_SHIM_COUNT_AT_RENAMES"), true);
    if (interruptedAtRename && isTemporary(path)) temporariesReached = true;
    return result;
}

int sem_wait(sem_t* semaphore) {
    static const auto real = next<int (*)(sem_t*)>("sem_wait");
    const int result = real(semaphore);
    if (result == 0) wokenByTheInterrupt = true;
    if (result == 0 && !setting("MIRT_SHIM_HOLD_INTERRUPT").empty()) hold();
    return result;
}

// the thread the interrupt woke, come to a lock another holds (the temporary files'), has reached them
int pthread_mutex_lock(pthread_mutex_t* mutex) {
    // the next one, not the C library's own name for it: a sanitizer's runtime stands between
    static const auto real = next<int (*)(pthread_mutex_t*)>("pthread_mutex_lock");
    if (wokenByTheInterrupt && (interruptedAtRename || interruptAtExchange)) {
        if (::pthread_mutex_trylock(mutex) == 0) return 0;
        temporariesReached = true;
        interruptCame = true;
    }
    return real(mutex);
}

std::size_t fread(void* bytes, std::size_t size, std::size_t count, std::FILE* stream) {
    static const auto real = next<std::size_t (*)(void*, std::size_t, std::size_t, std::FILE*)>("fread");
    const std::size_t n = real(bytes, size, count, stream);
    readEnds(stream);
    return n;
}

std::size_t __fread_chk(void* bytes, std::size_t room, std::size_t size, std::size_t count, std::FILE* stream) {
    using Checked = std::size_t (*)(void*, std::size_t, std::size_t, std::size_t, std::FILE*);
    static const auto real = next<Checked>("__fread_chk");
    const std::size_t n = real(bytes, room, size, count, stream);
    readEnds(stream);
    return n;
}

std::size_t fwrite(const void* bytes, std::size_t size, std::size_t count, std::FILE* stream) {
    static std::atomic_flag written = ATOMIC_FLAG_INIT;
    if (const auto line = interruptAt("output");
        line && stream == stdout &&
        std::string_view(static_cast<const char*>(bytes), size * count).find(*line) != std::string_view::npos &&
        !written.test_and_set())
        ::raise(SIGINT);
    static const auto real = next<std::size_t (*)(const void*, std::size_t, std::size_t, std::FILE*)>("fwrite");
    return real(bytes, size, count, stream);
}

// the log's lines are written to its descriptor
ssize_t write(int fd, const void* bytes, std::size_t count) {
    const std::string_view written(static_cast<const char*>(bytes), count);
    if (const auto line = setting("MIRT_SHIM_HOLD_LOG");
        !line.empty() && written.find(line) != std::string_view::npos && isLog(fd))
        hold();
    if (const char* counts = std::getenv("MIRT_SHIM_COUNT_AT_LOG"); counts && isLog(fd)) writeAllocations(counts, true);
    static const auto real = next<ssize_t (*)(int, const void*, std::size_t)>("write");
    return real(fd, bytes, count);
}

ssize_t sendmsg(int fd, const struct msghdr* message, int flags) {
    if (const auto kind = setting("MIRT_SHIM_HOLD_FRAME");
        kind.size() == 1 && message->msg_iovlen > 0 && message->msg_iov[0].iov_len > 0 &&
        *static_cast<const char*>(message->msg_iov[0].iov_base) == kind[0])
        hold();
    static const auto real = next<ssize_t (*)(int, const struct msghdr*, int)>("sendmsg");
    return real(fd, message, flags);
}

namespace {
std::atomic<long> runningThreads{0};

struct Started {
    void* (*routine)(void*);
    void* argument;
};

void* runCounted(void* started) {
    const Started s = *static_cast<Started*>(started);
    std::free(started);
    struct Ended {
        ~Ended() { --runningThreads; }
    } ended;
    return s.routine(s.argument);
}
}  // namespace

namespace {
// Whether another process may be started.
bool processGiven() {
    static std::atomic<long> started{0};
    const auto bound = setting("MIRT_SHIM_PROCESSES");
    return bound.empty() || ++started <= std::atol(std::string(bound).c_str());
}
}  // namespace

pid_t fork() {
    static const auto real = next<pid_t (*)()>("fork");
    if (processGiven()) return real();
    errno = EAGAIN;
    return -1;
}

int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                const posix_spawnattr_t* attributes, char* const argv[], char* const envp[]) {
    using Spawn = int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                          char* const[], char* const[]);
    static const auto real = next<Spawn>("posix_spawn");
    if (!processGiven()) return EAGAIN;
    return real(pid, path, actions, attributes, argv, envp);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*), void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto real = next<Create>("pthread_create");
    const auto bound = setting("MIRT_SHIM_THREADS");
    if (bound.empty()) return real(thread, attributes, routine, argument);
    if (++runningThreads > std::atol(std::string(bound).c_str())) {
        --runningThreads;
        return EAGAIN;
    }
    // not of the program's allocations, which the shim counts
    auto* started = static_cast<Started*>(std::malloc(sizeof(Started)));
    if (!started) {
        --runningThreads;
        return EAGAIN;
    }
    *started = Started{routine, argument};
    const int result = real(thread, attributes, runCounted, started);
    if (result != 0) {
        std::free(started);
        --runningThreads;
    }
    return result;
}

// The allocations counted so far.
long mirt_shim_allocations() { return allocations.load(); }

// The k-th allocation of the process fails (counted from its start); none where k is 0.
void mirt_shim_fail_allocation(long k) { failedAllocation.store(k); }

}  // extern "C"

// Under a sanitizer, whose runtime serves the C library's allocations itself, they are left to it
// (the tests that fail allocations do not run there).
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {

// What the lookup of the next allocator (dlsym) allocates itself before that allocator is known: taken
// from a buffer of the shim's, zeroed, never given back.
alignas(std::max_align_t) char lookupBuffer[1 << 16];
std::atomic<std::size_t> lookupUsed{0};

void* fromLookupBuffer(std::size_t size) {
    const std::size_t rounded = (size + 15) & ~std::size_t{15};
    if (rounded < size) return nullptr;
    const std::size_t at = lookupUsed.fetch_add(rounded);
    return at <= sizeof lookupBuffer && rounded <= sizeof lookupBuffer - at ? lookupBuffer + at : nullptr;
}

bool inLookupBuffer(const void* p) {
    return p >= static_cast<const void*>(lookupBuffer) &&
           p < static_cast<const void*>(lookupBuffer + sizeof lookupBuffer);
}

// The next allocator of that name, or nothing while it is looked up (an allocation of the lookup).
template <class Function>
Function nextAllocator(const char* name, std::atomic<Function>& slot, std::atomic<bool>& lookingUp) {
    if (const Function known = slot.load(std::memory_order_acquire)) return known;
    if (lookingUp.exchange(true)) return nullptr;
    const Function found = next<Function>(name);
    slot.store(found, std::memory_order_release);
    return found;
}

#define MIRT_SHIM_NEXT(name, type)                                \
    static std::atomic<std::type_identity_t<type>> slot{nullptr}; \
    static std::atomic<bool> lookingUp{false};                    \
    const std::type_identity_t<type> real = nextAllocator<std::type_identity_t<type>>(name, slot, lookingUp)

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    MIRT_SHIM_NEXT("malloc", void* (*)(std::size_t));
    if (!real) return fromLookupBuffer(size);
    if (failsNow(size)) {
        errno = ENOMEM;
        return nullptr;
    }
    return real(size);
}

void* calloc(std::size_t count, std::size_t size) {
    MIRT_SHIM_NEXT("calloc", void* (*)(std::size_t, std::size_t));
    if (!real) return size != 0 && count > SIZE_MAX / size ? nullptr : fromLookupBuffer(count * size);
    if (failsNow(size != 0 && count > SIZE_MAX / size ? SIZE_MAX : count * size)) {
        errno = ENOMEM;
        return nullptr;
    }
    return real(count, size);
}

void* realloc(void* p, std::size_t size) {
    if (inLookupBuffer(p)) {
        void* moved = std::malloc(size);
        const std::size_t held = static_cast<std::size_t>(lookupBuffer + sizeof lookupBuffer - static_cast<char*>(p));
        if (moved) std::memcpy(moved, p, std::min(size, held));
        return moved;
    }
    MIRT_SHIM_NEXT("realloc", void* (*)(void*, std::size_t));
    if (!real) return nullptr;
    if (size != 0 && failsNow(size)) {
        errno = ENOMEM;
        return nullptr;
    }
    return real(p, size);
}

void free(void* p) {
    if (inLookupBuffer(p)) return;
    MIRT_SHIM_NEXT("free", void (*)(void*));
    if (real) real(p);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    MIRT_SHIM_NEXT("posix_memalign", int (*)(void**, std::size_t, std::size_t));
    if (!real || failsNow(size)) return ENOMEM;
    return real(out, alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    MIRT_SHIM_NEXT("aligned_alloc", void* (*)(std::size_t, std::size_t));
    if (!real || failsNow(size)) {
        errno = ENOMEM;
        return nullptr;
    }
    return real(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    MIRT_SHIM_NEXT("memalign", void* (*)(std::size_t, std::size_t));
    if (!real || failsNow(size)) {
        errno = ENOMEM;
        return nullptr;
    }
    return real(alignment, size);
}
#else
extern "C" {
#endif

void* mi_malloc(std::size_t size) {
    static const auto real = next<void* (*)(std::size_t)>("mi_malloc");
    ++mimallocBlocks;
    if (failsNow(size)) return nullptr;
    return real(size);
}

void* mi_malloc_aligned(std::size_t size, std::size_t alignment) {
    static const auto real = next<void* (*)(std::size_t, std::size_t)>("mi_malloc_aligned");
    ++mimallocBlocks;
    if (failsNow(size)) return nullptr;
    return real(size, alignment);
}

[[noreturn]] void _Exit(int status) {
    awaitTheActions();
    sayAllocations();
    static const auto real = next<void (*)(int)>("_Exit");
    real(status);
    __builtin_unreachable();
}

[[noreturn]] void _exit(int status) {
    awaitTheActions();
    sayAllocations();
    static const auto real = next<void (*)(int)>("_exit");
    real(status);
    __builtin_unreachable();
}

[[noreturn]] void exit(int status) {
    awaitTheActions();
    sayAllocations();
    static const auto real = next<void (*)(int)>("exit");
    real(status);
    __builtin_unreachable();
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* previous) {
    static const auto real = next<int (*)(int, const struct sigaction*, struct sigaction*)>("sigaction");
    const int result = real(signal, action, previous);
    if (signal == SIGINT && action && action->sa_handler != SIG_DFL && action->sa_handler != SIG_IGN &&
        setting("MIRT_SHIM_INTERRUPT") == "handler") {
        ::raise(SIGINT);
        hold();
    }
    return result;
}
}
