#include "platform/Process.h"
#include "platform/Thread.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include <thread>

namespace mirt::platform {

namespace {

std::atomic<bool> mainHasBegun{false};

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
    if (state == INTERRUPTED) std::_Exit(interruptedExitCode);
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
    if (error == std::errc::resource_unavailable_try_again || error == std::errc::not_enough_memory)
        return "система не дает запустить новый поток: достигнут предел числа потоков или памяти";
    return "система не дает запустить новый поток (код ошибки " + std::to_string(error.value()) + ")";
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

bool roomForAnotherThread() { return true; }

bool roomToSpare(std::uint64_t) { return true; }

void reserveForAReport(std::uint64_t) {}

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
    // a write past the file-size limit (ulimit -f) fails with EFBIG; a program this one started
    // would inherit the disposition, but it starts none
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
    Thread([interrupted = std::move(interrupted)] {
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
    }).detach();
    struct sigaction action {};
    action.sa_handler = onSigint;
    sigemptyset(&action.sa_mask);
    // a read of the prompt's line goes on rather than failing as if the input had ended
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0;
}

long processId() { return static_cast<long>(::getpid()); }

namespace {

// What a thread that allocates reserves of the address space: its stack and mimalloc's segment of
// its heap (32 MiB), which it keeps while it is kept; with its guard and the mappings of its own.
constexpr std::uint64_t kReservedByAThread = (std::uint64_t{33} << 20) + kThreadStackBytes;

// What a check of a report needs beyond what the process reserves as it begins: this and so many
// times the report's bytes.
constexpr std::uint64_t kRoomOfACheck = std::uint64_t{96} << 20;
constexpr std::uint64_t kRoomOfAReportByte = 8;

std::atomic<std::uint64_t> reportReserve{kRoomOfACheck};

// The limit of the address space, or nothing.
std::optional<std::uint64_t> addressSpaceLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

// What the process has reserved of its address space (VmSize), or the limit where it cannot be read.
std::uint64_t reservedAddressSpace(std::uint64_t limit) {
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return limit;
    char text[64];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return limit;
    text[n] = '\0';
    return std::strtoull(text, nullptr, 10) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// What is left of the limit once the room for the reports under way is kept.
std::uint64_t roomLeft(std::uint64_t limit) {
    const std::uint64_t reserved = reservedAddressSpace(limit) + reportReserve.load(std::memory_order_relaxed);
    return reserved >= limit ? 0 : limit - reserved;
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

bool roomToSpare(std::uint64_t bytes) {
    const auto limit = addressSpaceLimit();
    return !limit || roomLeft(*limit) >= bytes;
}

bool roomForAnotherThread() { return roomToSpare(kReservedByAThread); }

void reserveForAReport(std::uint64_t bytes) {
    const std::uint64_t need = kRoomOfACheck + kRoomOfAReportByte * std::min(bytes, std::uint64_t{1} << 58);
    std::uint64_t kept = reportReserve.load(std::memory_order_relaxed);
    while (kept < need && !reportReserve.compare_exchange_weak(kept, need, std::memory_order_relaxed)) {
    }
}

unsigned availableCores() {
    const unsigned cores = affinityCores();
    const auto limit = addressSpaceLimit();
    return limit ? static_cast<unsigned>(std::min<std::uint64_t>(cores, 1 + roomLeft(*limit) / kReservedByAThread))
                 : cores;
}

#endif

void beginMain() { mainHasBegun.store(true, std::memory_order_relaxed); }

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
    static constexpr char kLine[] = "Ошибка запуска приложения: недостаточно памяти\n";
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, kLine, sizeof kLine - 1);
    ::_exit(2);
#endif
}

}  // namespace mirt::platform
