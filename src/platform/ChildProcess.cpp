#include "platform/ChildProcess.h"

#include <atomic>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#ifdef __linux__
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;
#endif

namespace mirt::platform {

namespace {

std::atomic<bool> child{false};

// Frames longer than this are none of the program's: the channel is taken as ended.
constexpr std::uint32_t kLongestFrame = std::uint32_t{64} << 20;

}  // namespace

void beginAsAChild() noexcept { child.store(true); }

bool isAChild() noexcept { return child.load(std::memory_order_relaxed); }

void putNumber(std::string& into, std::int64_t number) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((static_cast<std::uint64_t>(number) >> (8 * i)) & 0xFF);
    into.append(bytes, 8);
}

void putText(std::string& into, std::string_view text) {
    putNumber(into, static_cast<std::int64_t>(text.size()));
    into.append(text);
}

bool takeNumber(std::string_view& from, std::int64_t& number) {
    if (from.size() < 8) return false;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= std::uint64_t{static_cast<unsigned char>(from[i])} << (8 * i);
    number = static_cast<std::int64_t>(value);
    from.remove_prefix(8);
    return true;
}

bool takeText(std::string_view& from, std::string& text) {
    std::int64_t size = 0;
    if (!takeNumber(from, size) || size < 0 || static_cast<std::uint64_t>(size) > from.size()) return false;
    text.assign(from.substr(0, static_cast<std::size_t>(size)));
    from.remove_prefix(static_cast<std::size_t>(size));
    return true;
}

#ifdef __linux__

namespace {

std::atomic<pid_t> underWay{0};

[[noreturn]] void failed(int error) {
    if (error == ENOMEM) throw std::system_error(std::make_error_code(std::errc::not_enough_memory));
    throw std::system_error(error, std::generic_category());
}

// Reads `size` bytes, a read cut short by a signal taken again; false at the end of the channel.
bool readAll(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, into, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A descriptor of `fd` above those the child is given, closed on exec.
int above(int fd) {
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    if (moved < 0) failed(errno);
    return moved;
}

}  // namespace

bool ChildProcess::supported() { return true; }

ChildProcess ChildProcess::start(const std::vector<std::string>& arguments, int channel, int folder) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    static char name[] = "mirt-checker";
    argv.push_back(name);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // handed down at their places: moved above them first, so that no dup2 is one of a descriptor onto
    // itself, which would keep it closed on exec
    const int givenChannel = above(channel);
    const int givenFolder = folder >= 0 ? above(folder) : -1;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    int error = ::posix_spawn_file_actions_init(&actions);
    if (error == 0) {
        error = ::posix_spawnattr_init(&attributes);
        if (error != 0) ::posix_spawn_file_actions_destroy(&actions);
    }
    pid_t id = 0;
    if (error == 0) {
        sigset_t none;
        sigemptyset(&none);
        error = ::posix_spawn_file_actions_adddup2(&actions, givenChannel, kChildChannel);
        if (error == 0 && givenFolder >= 0)
            error = ::posix_spawn_file_actions_adddup2(&actions, givenFolder, kChildFolder);
        if (error == 0) error = ::posix_spawn_file_actions_addclosefrom_np(&actions, kChildFolder + 1);
        if (error == 0) error = ::posix_spawnattr_setsigmask(&attributes, &none);
        if (error == 0) error = ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        if (error == 0) error = ::posix_spawn(&id, "/proc/self/exe", &actions, &attributes, argv.data(), environ);
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
    }
    ::close(givenChannel);
    if (givenFolder >= 0) ::close(givenFolder);
    if (error != 0) failed(error);
    underWay.store(id);
    return ChildProcess(id);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : id_(std::exchange(other.id_, 0)), waited_(other.waited_) {}

ChildProcess::~ChildProcess() {
    if (id_ == 0) return;
    if (!waited_) {
        ::kill(static_cast<pid_t>(id_), SIGKILL);
        wait();
    }
    done();
}

ChildEnd ChildProcess::wait() {
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(static_cast<pid_t>(id_), &status, 0)) < 0 && errno == EINTR) {
    }
    waited_ = true;
    if (ended < 0) return {.exitCode = std::nullopt, .signal = 0};
    if (WIFEXITED(status)) return {.exitCode = WEXITSTATUS(status)};
    return {.exitCode = std::nullopt, .signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

void ChildProcess::done() noexcept {
    pid_t id = static_cast<pid_t>(id_);
    underWay.compare_exchange_strong(id, 0);
}

bool channelHandedDown() noexcept {
    struct stat st;
    return ::fstat(kChildChannel, &st) == 0 && S_ISSOCK(st.st_mode);
}

bool endWithTheParent(long parent) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) return false;
    // the parent that ended before the call above left the child to another
    return static_cast<long>(::getppid()) == parent;
}

void endTheChildUnderWay(std::chrono::milliseconds atMost) noexcept {
    const pid_t id = underWay.load();
    if (id == 0) return;
    ::kill(id, SIGINT);
    const auto until = std::chrono::steady_clock::now() + atMost;
    while (underWay.load() == id) {
        if (std::chrono::steady_clock::now() >= until) {
            // its end is dealt with once the channel ends
            ::kill(id, SIGKILL);
            for (int i = 0; i < 100 && underWay.load() == id; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Channel Channel::make() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) failed(errno);
    return {.kept = ends[0], .given = ends[1]};
}

void Channel::close() noexcept {
    closeGiven();
    if (kept >= 0) ::close(kept);
    kept = -1;
}

void Channel::closeGiven() noexcept {
    if (given >= 0) ::close(given);
    given = -1;
}

bool sendFrame(int fd, char kind, std::initializer_list<std::string_view> parts) noexcept {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    if (size > kLongestFrame || parts.size() > 8) return false;
    char header[5] = {kind};
    for (int i = 0; i < 4; ++i) header[1 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    iovec pieces[9];
    int count = 0;
    pieces[count++] = {header, sizeof header};
    for (const std::string_view part : parts)
        if (!part.empty()) pieces[count++] = {const_cast<char*>(part.data()), part.size()};
    // one frame at a time on the channel, whichever thread sends it
    static std::atomic_flag sending = ATOMIC_FLAG_INIT;
    while (sending.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    bool sent = true;
    for (int at = 0; at < count && sent;) {
        msghdr message{};
        message.msg_iov = pieces + at;
        message.msg_iovlen = static_cast<std::size_t>(count - at);
        // a parent gone fails the send (EPIPE), never ends the child
        const ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (n < 0) {
            sent = errno == EINTR;
            continue;
        }
        // past what went
        auto left = static_cast<std::size_t>(n);
        while (at < count && left >= pieces[at].iov_len) left -= pieces[at++].iov_len;
        if (at < count) {
            pieces[at].iov_base = static_cast<char*>(pieces[at].iov_base) + left;
            pieces[at].iov_len -= left;
        }
    }
    sending.clear(std::memory_order_release);
    return sent;
}

std::optional<char> receiveFrame(int fd, std::string& bytes) {
    bytes.clear();
    char header[5];
    if (!readAll(fd, header, sizeof header)) return std::nullopt;
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= std::uint32_t{static_cast<unsigned char>(header[1 + i])} << (8 * i);
    if (size > kLongestFrame) return std::nullopt;
    try {
        bytes.resize(size);
        if (!readAll(fd, bytes.data(), size)) return std::nullopt;
    } catch (const std::bad_alloc&) {
        bytes.clear();
        char chunk[4096];
        for (std::uint32_t left = size; left > 0;) {
            const std::uint32_t part = left < sizeof chunk ? left : sizeof chunk;
            if (!readAll(fd, chunk, part)) return std::nullopt;
            left -= part;
        }
    }
    return header[0];
}

#else

bool ChildProcess::supported() { return false; }

ChildProcess ChildProcess::start(const std::vector<std::string>&, int, int) {
    throw std::system_error(std::make_error_code(std::errc::function_not_supported));
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : id_(std::exchange(other.id_, 0)), waited_(other.waited_) {}

ChildProcess::~ChildProcess() = default;

ChildEnd ChildProcess::wait() { return {}; }

void ChildProcess::done() noexcept {}

bool channelHandedDown() noexcept { return false; }

bool endWithTheParent(long) { return false; }

void endTheChildUnderWay(std::chrono::milliseconds) noexcept {}

Channel Channel::make() { throw std::system_error(std::make_error_code(std::errc::function_not_supported)); }

void Channel::close() noexcept {}

void Channel::closeGiven() noexcept {}

bool sendFrame(int, char, std::initializer_list<std::string_view>) noexcept { return false; }

std::optional<char> receiveFrame(int, std::string&) { return std::nullopt; }

#endif

}  // namespace mirt::platform
