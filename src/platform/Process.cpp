#include "platform/Process.h"
#include "platform/ChildProcess.h"
#include "platform/HandedDescriptors.h"
#include "platform/Thread.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cwchar>

#include "values/Utf16.h"

#include <process.h>
#else
#include <fcntl.h>
#include <sched.h>
#include <semaphore.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#endif

#include <atomic>
#include <bit>
#include <new>
#include <thread>

namespace mirt::platform {

namespace {

std::atomic<bool> mainHasBegun{false};

// Whether the last look at what the process takes of a limit of its memory could not read it (no /proc).
std::atomic<bool> ownMemoryUnseen{false};

// Who ends the process: the run, with its exit code, or the interrupt, with its line and its own,
// whichever comes first. The handler and endProcess each take their turn in one step.
enum Ending : int { RUNNING, INTERRUPTED, ENDING };
std::atomic<int> ending{RUNNING};
static_assert(std::atomic<int>::is_always_lock_free, "taken in a signal handler");
int interruptedExitCode = 130;

[[noreturn]] void finish(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

// The interrupt's turn, async-signal-safe: true for the first one while the run goes on; a second one
// ends the process at once; one that comes as the process ends is too late and changes nothing.
bool takeInterrupt() {
    int state = RUNNING;
    if (ending.compare_exchange_strong(state, INTERRUPTED)) return true;
    if (state == INTERRUPTED && !isAChild()) std::_Exit(interruptedExitCode);
    return false;
}

}  // namespace

bool interruptCame() { return ending.load() == INTERRUPTED; }

void endProcess(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    int state = RUNNING;
    if (ending.compare_exchange_strong(state, ENDING)) std::_Exit(exitCode);
    // the interrupt came first: its thread ends the process
    for (;;) {
#ifdef _WIN32
        ::Sleep(INFINITE);
#else
        ::pause();
#endif
    }
}

std::string threadRefusal(const std::error_code& error) {
    if (error == std::errc::not_enough_memory) return "недостаточно памяти для нового потока";
    if (error == std::errc::resource_unavailable_try_again)
        return "система не дает запустить новый поток: достигнут предел числа потоков или памяти";
    return "система не дает запустить новый поток (код ошибки " + std::to_string(error.value()) + ")";
}

std::string noRoomForAThread(MemoryLimit limit) {
    // the limit is taken as full where what the process takes of it cannot be read
    if (ownMemoryUnseen.load(std::memory_order_relaxed))
        return std::string("под пределом ") +
               (limit == MemoryLimit::ADDRESS_SPACE ? "адресного пространства процесса (ulimit -v)"
                                                    : "памяти данных процесса (ulimit -d)") +
               " не удаётся узнать, сколько памяти процесс уже занял: /proc/self/statm не читается";
    return limit == MemoryLimit::ADDRESS_SPACE
               ? "предел адресного пространства процесса (ulimit -v) не оставляет места для нового потока"
               : "предел памяти данных процесса (ulimit -d) не оставляет места для нового потока";
}

#ifdef _WIN32

namespace {

std::string narrow(const wchar_t* text) {
    return values::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), std::wcslen(text)));
}

std::wstring widen(std::string_view utf8) {
    const std::u16string units = values::utf8ToUtf16(utf8);
    return std::wstring(units.begin(), units.end());
}

}  // namespace

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(narrow(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

std::optional<std::string> environmentVariable(std::string_view name) {
    const wchar_t* value = ::_wgetenv(widen(name).c_str());
    if (!value) return std::nullopt;
    return narrow(value);
}

long processId() { return ::_getpid(); }

bool underAMemoryLimit() { return false; }

std::optional<MemoryLimit> limitWithoutRoomFor(std::uint64_t) { return std::nullopt; }

std::optional<MemoryLimit> limitWithoutRoomForAThread() { return std::nullopt; }

void noteKeptThreads(int) {}

bool roomForAnotherThread() { return true; }

bool roomToSpare(std::uint64_t) { return true; }

bool limitLeavesLessThan(std::uint64_t) { return false; }

std::uint64_t roomOfACheck(std::uint64_t, std::uint64_t) { return 0; }

void reserveForAReport(std::uint64_t, std::uint64_t) {}

unsigned availableCores() {
    DWORD_PTR process = 0, system = 0;
    if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(process)));
    return std::max(1u, std::thread::hardware_concurrency());
}

void useBinaryStandardStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

void outliveTheConsole() {}

namespace {
std::function<void()> whenInterrupted;

// Runs on a thread the system starts for the event.
BOOL WINAPI onConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    if (!takeInterrupt()) return TRUE;
    whenInterrupted();
    finish(interruptedExitCode);
}
}  // namespace

bool onInterrupt(std::function<void()> interrupted, int exitCode) {
    whenInterrupted = std::move(interrupted);
    interruptedExitCode = exitCode;
    return ::SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

#else

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::optional<std::string> environmentVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

void useBinaryStandardStreams() {}

void outliveTheConsole() {
    std::signal(SIGPIPE, SIG_IGN);
    // a write past the file-size limit (ulimit -f) fails with EFBIG; the program is the one process
    // it starts, which takes them so itself
    std::signal(SIGXFSZ, SIG_IGN);
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // opened on the lowest free descriptor, which is this one
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null != fd && null >= 0) ::close(null);
    }
}

namespace {
sem_t interruptSignalled;

// Async-signal-safe: wakes the thread that waits on the semaphore.
void onSigint(int) {
    const int saved = errno;
    if (takeInterrupt()) ::sem_post(&interruptSignalled);
    errno = saved;
}
}  // namespace

bool onInterrupt(std::function<void()> interrupted, int exitCode) {
    interruptedExitCode = exitCode;
    // a run started with the interrupt ignored (in the background of a shell script) keeps it so
    struct sigaction inherited {};
    if (::sigaction(SIGINT, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) return true;
    if (::sem_init(&interruptSignalled, 0, 0) != 0) return false;
    Thread thread;
    try {
        thread = Thread([interrupted = std::move(interrupted)] {
            // only the handler's post ends the wait
            while (::sem_wait(&interruptSignalled) != 0)
                if (errno != EINTR) {
                    ::signal(SIGINT, SIG_DFL);
                    return;
                }
            try {
                interrupted();
            } catch (...) {
                // its line not said (no memory for it): the process ends as interrupted all the same
            }
            finish(interruptedExitCode);
        });
    } catch (const std::system_error& e) {
        // a stack that found no memory is a start without memory, said as one
        if (e.code() == std::errc::not_enough_memory) throw std::bad_alloc();
        throw;
    }
    thread.detach();
    struct sigaction action {};
    action.sa_handler = onSigint;
    sigemptyset(&action.sa_mask);
    // a read of the prompt's line goes on rather than failing as if the input had ended
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0;
}

long processId() { return static_cast<long>(::getpid()); }

namespace {

// What a thread that allocates reserves of the address space and of the data limit alike: its
// stack and, from mimalloc, the segment of its heap (32 MiB), which it keeps while it is kept; with
// its guard and the mappings of its own.
std::uint64_t reservedByAThread() { return (std::uint64_t(heapGrowsByPages() ? 1 : 33) << 20) + kThreadStackBytes; }

// What is kept for a check before any report is noted: so that the start takes no thread that the
// check of a report near its floor would want the room of.
constexpr std::uint64_t kRoomBeforeAReport = std::uint64_t{96} << 20;

// What a check holds beyond what the process holds as it begins it: a floor and so much a tag of the
// report ('<': an element's start or end, a comment), which set most of it, written compact or
// indented alike; and at least twice its bytes, for a report whose texts are long. Measured
// (docs/memory-limits.md) as the least limit at which each of 38 reports of 2 to 152 MiB, 85,000 to
// 6.8 million tags, passes alone on one core, less what the process holds as the report begins: in
// the run's own process, whose heap grows by mimalloc's segments of 32 MiB, 0 to 416 MiB, 9 to 56 MiB
// below the bound; in a process apart, whose heap grows by pages, 34 to 406 MiB, 2 to 23 below it. A
// core more holds its share of the check (a second parse, a worker of the rules' pool) beyond its
// thread: with every core taken, 2 MiB more at most, up to 1.8 million tags.
struct RoomOfACheck {
    std::uint64_t floor;
    std::uint64_t perTag;
};
constexpr RoomOfACheck kInSegments{std::uint64_t{20} << 20, 70}, kByPages{std::uint64_t{16} << 20, 64},
    kOfACore{std::uint64_t{4} << 20, 2};
constexpr std::uint64_t kRoomOfATextByte = 2;

std::uint64_t roomOf(const RoomOfACheck& room, std::uint64_t tags) {
    return room.floor + room.perTag * std::min(tags, std::uint64_t{1} << 48);
}

// What the checks under way may take of each limit (the address space's, the data's) at most: what
// the process held as the last of them began and what it needs, and the threads taken since; 0 until
// a report is noted.
std::atomic<std::uint64_t> peakOfTheChecks[2];
// What a core more takes of the largest check noted, and the threads kept for tasks.
std::atomic<std::uint64_t> roomOfACore{roomOf(kOfACore, 0)};
std::atomic<int> keptThreads{0};

void raiseTo(std::atomic<std::uint64_t>& value, std::uint64_t to) {
    std::uint64_t now = value.load(std::memory_order_relaxed);
    while (now < to && !value.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
    }
}

// A limit set and what the process takes of it.
struct LimitInUse {
    MemoryLimit limit;
    std::uint64_t bytes;
    std::uint64_t used;
};

// The limits set of the address space and of the data, at most two; none without a limit.
struct LimitsInUse {
    LimitInUse at[2];
    int count = 0;
};

std::optional<std::uint64_t> limitOf(int resource) {
    struct rlimit limit {};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

// The limits set, with what the process has reserved of its address space (VmSize) and its data
// mappings with its stack (VmData and VmStk), as /proc/self/statm counts them; a limit is taken as
// full where they cannot be read.
LimitsInUse limitsInUse() {
    LimitsInUse limits;
    const auto space = limitOf(RLIMIT_AS);
    const auto data = limitOf(RLIMIT_DATA);
    if (!space && !data) return limits;
    std::uint64_t size = 0, dataBytes = 0;
    bool read = false;
    if (const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC); fd >= 0) {
        char text[128];
        const ssize_t n = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (n > 0) {
            text[n] = '\0';
            // size resident shared text lib data dirty
            char* at = text;
            std::uint64_t fields[6] = {};
            int count = 0;
            for (; count < 6; ++count) {
                char* end = nullptr;
                fields[count] = std::strtoull(at, &end, 10);
                if (end == at) break;
                at = end;
            }
            if (count == 6) {
                const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
                size = fields[0] * page;
                dataBytes = fields[5] * page;
                read = true;
            }
        }
    }
    ownMemoryUnseen.store(!read, std::memory_order_relaxed);
    if (space) limits.at[limits.count++] = {MemoryLimit::ADDRESS_SPACE, *space, read ? size : *space};
    if (data) limits.at[limits.count++] = {MemoryLimit::DATA, *data, read ? dataBytes : *data};
    return limits;
}

std::atomic<std::uint64_t>& peakOf(MemoryLimit limit) {
    return peakOfTheChecks[limit == MemoryLimit::ADDRESS_SPACE ? 0 : 1];
}

// What is left of a limit once what the reports under way still need is kept: what they may take at
// most, less what the process holds already.
std::uint64_t roomLeft(const LimitInUse& limit) {
    const std::uint64_t peak = peakOf(limit.limit).load(std::memory_order_relaxed);
    const std::uint64_t kept = peak ? std::max(limit.used, peak) : limit.used + kRoomBeforeAReport;
    return kept >= limit.bytes ? 0 : limit.bytes - kept;
}

// The limit with the least room left, or nothing without a limit.
std::optional<LimitInUse> tightestLimit() {
    const LimitsInUse limits = limitsInUse();
    std::optional<LimitInUse> tightest;
    for (int i = 0; i < limits.count; ++i)
        if (!tightest || roomLeft(limits.at[i]) < roomLeft(*tightest)) tightest = limits.at[i];
    return tightest;
}

unsigned affinityCores() {
#ifdef __linux__
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

bool underAMemoryLimit() { return limitOf(RLIMIT_AS) || limitOf(RLIMIT_DATA); }

std::optional<MemoryLimit> limitWithoutRoomFor(std::uint64_t bytes) {
    const auto limit = tightestLimit();
    if (!limit || roomLeft(*limit) >= bytes) return std::nullopt;
    return limit->limit;
}

std::optional<MemoryLimit> limitWithoutRoomForAThread() { return limitWithoutRoomFor(reservedByAThread()); }

void noteKeptThreads(int count) {
    keptThreads.fetch_add(count, std::memory_order_relaxed);
    // one taken beside the checks noted holds its reservation beside what they need
    if (count > 0)
        for (auto& peak : peakOfTheChecks)
            if (const std::uint64_t was = peak.load(std::memory_order_relaxed))
                raiseTo(peak, was + reservedByAThread() * static_cast<std::uint64_t>(count));
}

bool roomToSpare(std::uint64_t bytes) { return !limitWithoutRoomFor(bytes); }

bool limitLeavesLessThan(std::uint64_t bytes) {
    const LimitsInUse limits = limitsInUse();
    for (int i = 0; i < limits.count; ++i)
        if (limits.at[i].used >= limits.at[i].bytes || limits.at[i].bytes - limits.at[i].used < bytes) return true;
    return false;
}

bool roomForAnotherThread() { return !limitWithoutRoomForAThread(); }

std::uint64_t roomOfACheck(std::uint64_t bytes, std::uint64_t tags) {
    return std::max(roomOf(heapGrowsByPages() ? kByPages : kInSegments, tags),
                    kRoomOfATextByte * std::min(bytes, std::uint64_t{1} << 56));
}

void reserveForAReport(std::uint64_t bytes, std::uint64_t tags) {
    const LimitsInUse limits = limitsInUse();
    if (limits.count == 0) return;
    const std::uint64_t need = roomOfACheck(bytes, tags);
    for (int i = 0; i < limits.count; ++i) raiseTo(peakOf(limits.at[i].limit), limits.at[i].used + need);
    raiseTo(roomOfACore, roomOf(kOfACore, tags));
}

unsigned availableCores() {
    const unsigned cores = affinityCores();
    const auto limit = tightestLimit();
    if (!limit) return cores;
    // a heap that grows by pages is one arena, whose lock the threads of a check would take turns at:
    // on two cores a check there took 1.3 times as long as on one (reports of 12, 30 and 51 MiB)
    if (heapGrowsByPages()) return 1;
    std::uint64_t room = roomLeft(*limit);
    const std::uint64_t ofACore = roomOfACore.load(std::memory_order_relaxed);
    const int kept = keptThreads.load(std::memory_order_relaxed);
    unsigned taken = 1;
    for (; taken < cores; ++taken) {
        // the core's share of the check, and its thread where no kept one is there for it
        const std::uint64_t more = ofACore + (static_cast<int>(taken) > kept ? reservedByAThread() : 0);
        if (room < more) break;
        room -= more;
    }
    return taken;
}

#endif

void beginMain() {
    noteHandedDescriptors();
    noteWhatWasHanded();
#ifndef _WIN32
    // the heap is chosen: the environment is then the run's, as the run was handed it
    ::unsetenv(kHeapOfAReportApart);
#endif
    mainHasBegun.store(true, std::memory_order_relaxed);
}

bool mainBegun() { return mainHasBegun.load(std::memory_order_relaxed); }

void endAStartWithoutMemory() {
    std::fflush(stdout);
#ifdef _WIN32
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0, written = 0;
    if (::GetConsoleMode(out, &mode)) {
        static constexpr wchar_t kLine[] = L"Ошибка запуска приложения: недостаточно памяти\r\n";
        ::WriteConsoleW(out, kLine, static_cast<DWORD>(std::size(kLine) - 1), &written, nullptr);
    } else {
        static constexpr char kLine[] = "Ошибка запуска приложения: недостаточно памяти\r\n";
        ::WriteFile(out, kLine, static_cast<DWORD>(sizeof kLine - 1), &written, nullptr);
    }
    ::ExitProcess(2);
#else
    if (isAChild()) {
        sendFrame(kChildChannel, frames::kStartWithoutMemory, {});
        ::_exit(2);
    }
    static constexpr char kLine[] = "Ошибка запуска приложения: недостаточно памяти\n";
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, kLine, sizeof kLine - 1);
    ::_exit(2);
#endif
}

}  // namespace mirt::platform
