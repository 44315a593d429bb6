/*
 * Starts this same program again as a child process, speaks with it in frames over a socket pair,
 * and keeps processor time limits for both. On Linux, start spawns /proc/self/exe with a few
 * descriptors put at fixed numbers. What noteWhatWasHanded read earlier gives the child its signal
 * mask, and leaveWhatTheChildrenLeft works from the limits it read, so it has to run before
 * either. One thread may run the child while another ends it: they share only the id in an atomic,
 * set and cleared around the child's life. On other systems the same functions are stubs that do
 * nothing, answer with fixed values or throw.
 */
#include "platform/ChildProcess.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#ifdef __linux__
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>

extern char** environ;
#endif

namespace mirt::platform {

namespace {

// Set by beginAsAChild and not reset here, so a process that is a child stays one to its end.
std::atomic<bool> child{false};

// Frames longer than this are none of the program's: the channel is taken as ended.
constexpr std::uint32_t kLongestFrame = std::uint32_t{64} << 20;
// The descriptors a frame carries at most.
constexpr std::size_t kMostDescriptors = 4;

}  // namespace

// The name set by prctl is that of the calling thread, so a process list shows it for the process
// only where the main thread calls this.
void beginAsAChild() noexcept {
    child.store(true);
#ifdef __linux__
    // started as /proc/self/exe, which a process list would show
    ::prctl(PR_SET_NAME, "mirt-checker");
#endif
}

// Relaxed is enough: the flag stands for itself and publishes no other data.
bool isAChild() noexcept { return child.load(std::memory_order_relaxed); }

// Eight bytes, lowest first, whatever the byte order of the machine: 258 becomes 02 01 and six
// zero bytes. The cast to unsigned keeps the shift well defined for negative numbers, so -1
// becomes eight FF bytes.
void putNumber(std::string& into, std::int64_t number) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((static_cast<std::uint64_t>(number) >> (8 * i)) & 0xFF);
    into.append(bytes, 8);
}

// The length goes first, so the text may hold any byte, zeros included, and needs no end mark.
void putText(std::string& into, std::string_view text) {
    putNumber(into, static_cast<std::int64_t>(text.size()));
    into.append(text);
}

// Reverses putNumber and moves `from` past the eight bytes. With fewer than eight left it answers
// false and changes nothing.
bool takeNumber(std::string_view& from, std::int64_t& number) {
    if (from.size() < 8) return false;
    std::uint64_t value = 0;
    // By way of unsigned char, since a byte of 0x80 or more in a signed char would spread its sign
    // over the higher bytes.
    for (int i = 0; i < 8; ++i) value |= std::uint64_t{static_cast<unsigned char>(from[i])} << (8 * i);
    number = static_cast<std::int64_t>(value);
    from.remove_prefix(8);
    return true;
}

// Reverses putText. The length comes from the sender, so it is checked against what is left before
// it is used. Where it does not fit, the number has already been taken from `from`, so a caller
// that gets false cannot go on reading there.
bool takeText(std::string_view& from, std::string& text) {
    std::int64_t size = 0;
    if (!takeNumber(from, size) || size < 0 || static_cast<std::uint64_t>(size) > from.size()) return false;
    text.assign(from.substr(0, static_cast<std::size_t>(size)));
    from.remove_prefix(static_cast<std::size_t>(size));
    return true;
}

#ifdef __linux__

namespace {

// The child whose report is under way: none (0), or its id.
std::atomic<long> underWay{0};

// What the process was handed as it began.
sigset_t handedMask;
// These three keep their defaults until noteWhatWasHanded runs; without a known mask, start gives
// the child an empty one.
bool handedMaskKnown = false;
bool handedIgnoresChildren = false;
CpuLimits handedCpu;

// Takes the error as a number, because the posix_spawn functions return theirs rather than set
// errno.
[[noreturn]] void failed(int error) {
    if (error == ENOMEM) throw std::system_error(std::make_error_code(std::errc::not_enough_memory));
    throw std::system_error(error, std::generic_category());
}

// Reads `size` bytes, a read cut short by a signal taken again; false at the end of the channel.
bool readAll(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, into, size);
        if (n < 0 && errno == EINTR) continue;
        // An error other than EINTR counts as the end too. What was read before it stays in
        // `into`, so the buffer means nothing after false.
        if (n <= 0) return false;
        into += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// With no new action given, sigaction only reports the present one.
bool ignored(int signal) {
    struct sigaction now {};
    return ::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

std::int64_t nanosOf(const timeval& t) {
    return std::int64_t{t.tv_sec} * 1'000'000'000 + std::int64_t{t.tv_usec} * 1000;
}

// None stands for no limit. Limits from 2^32 seconds on count as none as well: below that the
// product stays under about 4.3e18, which a signed 64-bit number holds.
std::optional<std::int64_t> nanosOf(rlim_t limit) {
    if (limit == RLIM_INFINITY) return std::nullopt;
    if (limit >= static_cast<rlim_t>(std::int64_t{1} << 32)) return std::nullopt;
    return static_cast<std::int64_t>(limit) * 1'000'000'000;
}

// The limit in whole seconds that `nanos` of processor time reach, at least one (none stops at once).
rlim_t secondsFor(std::int64_t nanos) {
    // Rounded up, so that the whole-second limit never comes before the exact moment:
    // 1,200,000,000 ns give 2 seconds, and 0 gives 1.
    const std::int64_t seconds = (nanos + 999'999'999) / 1'000'000'000;
    return static_cast<rlim_t>(seconds < 1 ? 1 : seconds);
}

}  // namespace

bool ChildProcess::supported() { return true; }

// Has to run before the process changes its signal mask, its SIGCHLD handling or its limits. start
// may reset SIGCHLD and limitOwnCpuTo lowers the limits, after which the values read here would be
// the process's own, not those it was handed.
void noteWhatWasHanded() noexcept {
    handedMaskKnown = ::pthread_sigmask(SIG_SETMASK, nullptr, &handedMask) == 0;
    handedIgnoresChildren = ignored(SIGCHLD);
    handedCpu = cpuLimits();
}

bool handedIgnoringChildren() noexcept { return handedIgnoresChildren; }

// Builds the arguments and the environment, lists the descriptor moves the child makes before it
// runs the program, then spawns it. A failure on the way is thrown as std::system_error. The
// descriptors given stay open in this process; the child gets copies.
ChildProcess ChildProcess::start(const std::vector<std::string>& arguments, int channel, Handed handed,
                                 std::initializer_list<std::string_view> marks) {
    // started by the system's loader as its program, this process's /proc/self/exe is the loader,
    // which takes no arguments of the program's
    if (::getauxval(AT_BASE) == 0) failed(ENOTSUP);
    // the run waits for its children whatever its caller did with SIGCHLD
    if (ignored(SIGCHLD)) ::signal(SIGCHLD, SIG_DFL);
    // Holds pointers into `arguments`, not copies, which is enough because the strings outlive the
    // spawn. The two extra places are for the program's name and the closing null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    static char name[] = "mirt-checker";
    argv.push_back(name);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> marked;
    std::vector<char*> envp;
    for (const std::string_view mark : marks) marked.emplace_back(mark);
    // This process's environment is passed on, less the entries a mark replaces. Names are
    // compared with their "=", so a mark "A=1" drops "A=2" but leaves "AB=3".
    for (char** at = environ; *at; ++at) {
        const std::string_view entry(*at);
        bool replaced = false;
        for (const std::string& mark : marked)
            replaced = replaced || entry.substr(0, entry.find('=') + 1) == mark.substr(0, mark.find('=') + 1);
        if (!replaced) envp.push_back(*at);
    }
    // Pointers are taken only once `marked` has its final size: growing the vector moves its
    // strings, and a short string's characters move with it.
    for (std::string& mark : marked) envp.push_back(mark.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    // The first error is kept and skips each later step. The two destroy calls further down run
    // only where both inits succeeded.
    int error = ::posix_spawn_file_actions_init(&actions);
    if (error == 0) {
        error = ::posix_spawnattr_init(&attributes);
        if (error != 0) ::posix_spawn_file_actions_destroy(&actions);
    }
    pid_t id = 0;
    if (error == 0) {
        sigset_t mask, defaults;
        if (handedMaskKnown)
            mask = handedMask;
        else
            sigemptyset(&mask);
        // An ignored signal stays ignored across the start of a new program, so SIGCHLD is put
        // back to its default explicitly for the child.
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGCHLD);
        // each by way of a descriptor past them all, so that none is put over another (a descriptor
        // put onto itself loses its close-on-exec flag)
        const std::pair<int, int> moves[] = {
            {channel, kChildChannel}, {handed.folder, kChildFolder}, {handed.input, kChildInput}};
        // The first number above kChildInput and above the three sources. If the highest source is
        // 9 and kChildInput is lower, the copies go to 10, 11 and 12, where they overwrite no
        // source still to be copied.
        int aside = kChildInput + 1;
        for (const auto& [from, to] : moves) aside = std::max(aside, from + 1);
        for (int i = 0; error == 0 && i < 3; ++i)
            if (moves[i].first >= 0) error = ::posix_spawn_file_actions_adddup2(&actions, moves[i].first, aside + i);
        for (int i = 0; error == 0 && i < 3; ++i)
            if (moves[i].first >= 0) error = ::posix_spawn_file_actions_adddup2(&actions, aside + i, moves[i].second);
        // Closes the copies made aside and whatever else this process has open above kChildInput,
        // with or without a close-on-exec flag. It must come after the second round of moves,
        // which reads those copies.
        if (error == 0) error = ::posix_spawn_file_actions_addclosefrom_np(&actions, kChildInput + 1);
        // A negative source means nothing is handed at that place. The number is closed, or the
        // child would find there whatever this process has open under it.
        for (int i = 0; error == 0 && i < 3; ++i)
            if (moves[i].first < 0) error = ::posix_spawn_file_actions_addclose(&actions, moves[i].second);
        if (error == 0) error = ::posix_spawnattr_setsigmask(&attributes, &mask);
        if (error == 0) error = ::posix_spawnattr_setsigdefault(&attributes, &defaults);
        if (error == 0) error = ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        // The link leads to the program now running, even if its file has since been renamed or
        // replaced on disk.
        if (error == 0) error = ::posix_spawn(&id, "/proc/self/exe", &actions, &attributes, argv.data(), envp.data());
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
    }
    if (error != 0) failed(error);
    return ChildProcess(id);
}

// The source is left with id 0, so its destructor does not kill the child now owned here.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept : id_(std::exchange(other.id_, 0)), waited_(other.waited_) {}

ChildProcess::~ChildProcess() { killAndWait(); }

// Does nothing once the child has been waited for: the system may then have given its id to
// another process, which the signal would hit.
void ChildProcess::killAndWait() noexcept {
    if (id_ == 0 || waited_) return;
    ::kill(static_cast<pid_t>(id_), SIGKILL);
    while (::waitpid(static_cast<pid_t>(id_), nullptr, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
}

// Blocks until the child ends. wait4 gives the usage of this one child, where getrusage would add
// up all those waited for. If the wait fails, the answer is an empty ChildEnd.
ChildEnd ChildProcess::wait() {
    // Set before the wait, so that the destructor neither signals nor waits again, whatever the
    // outcome.
    waited_ = true;
    int status = 0;
    struct rusage usage {};
    pid_t ended = 0;
    while ((ended = ::wait4(static_cast<pid_t>(id_), &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    if (ended < 0) return {};
    ChildEnd end{.cpuNanos = nanosOf(usage.ru_utime) + nanosOf(usage.ru_stime)};
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
}

// Being open is not enough: the number may hold a descriptor inherited from elsewhere, so it must
// also be a socket.
bool channelHandedDown() noexcept {
    struct stat st;
    return ::fstat(kChildChannel, &st) == 0 && S_ISSOCK(st.st_mode);
}

// `parent` is the id the child expects as its parent's. Linux sends the signal when the thread
// that created the child ends, so that thread has to live as long as the child is needed.
bool endWithTheParent(long parent) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) return false;
    // the parent that ended before the call above left the child to another
    return static_cast<long>(::getppid()) == parent;
}

// No limit, an unreadable one or one above 2^30 all come out as 2^30, so the caller gets a finite
// number that fits a long.
long descriptorLimit() noexcept {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > static_cast<rlim_t>(1L << 30))
        return 1L << 30;
    return static_cast<long>(limit.rlim_cur);
}

std::int64_t ownCpuNanos() noexcept {
    struct rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return nanosOf(usage.ru_utime) + nanosOf(usage.ru_stime);
}

// The system counts a child here only once it has been waited for; one still running adds nothing.
std::int64_t childrenCpuNanos() noexcept {
    struct rusage usage {};
    if (::getrusage(RUSAGE_CHILDREN, &usage) != 0) return 0;
    return nanosOf(usage.ru_utime) + nanosOf(usage.ru_stime);
}

CpuLimits cpuLimits() noexcept {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_CPU, &limit) != 0) return {};
    return {.soft = nanosOf(limit.rlim_cur), .hard = nanosOf(limit.rlim_max)};
}

// The limits as noteWhatWasHanded found them, whatever has been lowered since; cpuLimits reads the
// present ones.
CpuLimits handedCpuLimits() noexcept { return handedCpu; }

namespace {

// Ends the process as the system would at the limits once its own processor time has reached
// `limits` (from its start): its limit in whole seconds up, the moment itself by a timer (one, made
// at the first call and set again at each after).
void limitOwnCpuTo(const CpuLimits& limits) noexcept {
    if (!limits.soft && !limits.hard) return;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_CPU, &limit) == 0) {
        // Limits are only ever lowered, and the soft one is kept no higher than the hard one,
        // which setrlimit would refuse. With soft 1.5 s and hard 3 s the limits become 2 and 3
        // seconds, and the timer sends SIGXCPU at 1.5 s.
        if (limits.hard) limit.rlim_max = std::min(limit.rlim_max, secondsFor(*limits.hard));
        if (limits.soft) limit.rlim_cur = std::min(limit.rlim_cur, secondsFor(*limits.soft));
        limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
        ::setrlimit(RLIMIT_CPU, &limit);
    }
    // the moment itself, which a limit in whole seconds misses: a timer of each signal's, made at the
    // first call that wants it, the one not wanted now stopped
    const bool hardFirst = limits.hard && (!limits.soft || *limits.hard <= *limits.soft);
    // The earlier limit sets the timer, the hard one where both are equal. At least 1 ns, because
    // a time of zero would switch the timer off instead of firing it.
    const std::int64_t at = std::max<std::int64_t>(1, hardFirst ? *limits.hard : *limits.soft);
    // The timers outlive the call and are shared by all threads, so finding, making and setting
    // them happens under the lock.
    static std::mutex lock;
    static std::optional<timer_t> timers[2];
    const std::lock_guard held(lock);
    auto& wanted = timers[hardFirst ? 0 : 1];
    if (!wanted) {
        struct sigevent event {};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = hardFirst ? SIGKILL : SIGXCPU;
        timer_t timer;
        if (::timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) != 0) return;
        wanted = timer;
    }
    if (const auto& other = timers[hardFirst ? 1 : 0]) {
        const struct itimerspec off {};
        ::timer_settime(*other, 0, &off, nullptr);
    }
    // An absolute time on the process's own clock, which counts from its start. A time already
    // passed fires at once.
    struct itimerspec when {};
    when.it_value.tv_sec = static_cast<time_t>(at / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(at % 1'000'000'000);
    ::timer_settime(*wanted, TIMER_ABSTIME, &when, nullptr);
}

}  // namespace

// `left` is counted from now, but limitOwnCpuTo counts from the start of the process: with 3 s
// used and 2 s left, the limit is set at 5 s.
void limitCpuTo(const CpuLimits& left) noexcept {
    // from now: this process's time so far, and what it may take
    const std::int64_t own = ownCpuNanos();
    CpuLimits limits;
    if (left.soft) limits.soft = own + *left.soft;
    if (left.hard) limits.hard = own + *left.hard;
    limitOwnCpuTo(limits);
}

// Takes the children's time off the limits this process was handed: of 10 s, with 4 s used by
// children, 6 s remain for its own time since its start. Where the children used it all, 1 ns is
// left, which ends the process almost at once.
void leaveWhatTheChildrenLeft() noexcept {
    if (!handedCpu.soft && !handedCpu.hard) return;
    const std::int64_t children = childrenCpuNanos();
    CpuLimits limits;
    if (handedCpu.soft) limits.soft = std::max<std::int64_t>(1, *handedCpu.soft - children);
    if (handedCpu.hard) limits.hard = std::max<std::int64_t>(1, *handedCpu.hard - children);
    limitOwnCpuTo(limits);
}

// Output is flushed first, because a process ended by a signal does not write out its stdio
// buffers.
void endAtTheCpuLimit(bool hard) noexcept {
    std::fflush(stdout);
    if (hard) ::kill(::getpid(), SIGKILL);
    ::raise(SIGXCPU);
}

// Pairs with childUnderWayEnded. Until that is called, endTheChildUnderWay takes the child as
// running and waits for it.
void childUnderWayIs(long id) noexcept { underWay.store(id); }

void childUnderWayEnded() noexcept { underWay.store(0); }

// Asks with SIGINT, then kills after `atMost`. It does not wait on the process itself but watches
// for the id to be cleared, so another thread has to deal with the child's end. After the kill it
// waits about one second more (100 times 10 ms), then returns regardless.
void endTheChildUnderWay(std::chrono::milliseconds atMost) noexcept {
    const auto until = std::chrono::steady_clock::now() + atMost;
    const long id = underWay.load();
    // An id of 0 or below must not reach kill, which would signal a whole group of processes.
    if (id <= 0) return;
    ::kill(static_cast<pid_t>(id), SIGINT);
    // one stopped takes the interrupt once it goes on
    ::kill(static_cast<pid_t>(id), SIGCONT);
    // Compared with the id read above, so a later child under way ends the wait too and is not
    // signalled.
    while (underWay.load() == id) {
        if (std::chrono::steady_clock::now() >= until) {
            // its end is dealt with once its channel ends
            ::kill(static_cast<pid_t>(id), SIGKILL);
            for (int i = 0; i < 100 && underWay.load() == id; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Both ends close when a program is started, so a child does not inherit them by accident. The
// copies start makes with dup2 lack that flag and stay open in the child.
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

// Setting -1 makes a second call harmless; otherwise it could close an unrelated descriptor that
// has since got the same number.
void Channel::closeGiven() noexcept {
    if (given >= 0) ::close(given);
    given = -1;
}

// A frame is the kind, four bytes of size with the lowest first, then the parts joined: parts of 3
// and 254 bytes give size 257, sent as 01 01 00 00. Too many parts or descriptors, or too many
// bytes, answer false before anything is sent.
bool sendFrame(int fd, char kind, std::initializer_list<std::string_view> parts,
               std::span<const int> descriptors) noexcept {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    if (size > kLongestFrame || parts.size() > 8 || descriptors.size() > kMostDescriptors) return false;
    char header[5] = {kind};
    for (int i = 0; i < 4; ++i) header[1 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    // One for the header and one for each of the eight parts at most.
    iovec pieces[9];
    int count = 0;
    pieces[count++] = {header, sizeof header};
    for (const std::string_view part : parts)
        if (!part.empty()) pieces[count++] = {const_cast<char*>(part.data()), part.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostDescriptors)] = {};
    // one frame at a time on the channel, whichever thread sends it
    static std::atomic_flag sending = ATOMIC_FLAG_INIT;
    while (sending.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    bool sent = true;
    bool withDescriptors = !descriptors.empty();
    for (int at = 0; at < count && sent;) {
        msghdr message{};
        message.msg_iov = pieces + at;
        message.msg_iovlen = static_cast<std::size_t>(count - at);
        if (withDescriptors) {
            // with the frame's first byte
            message.msg_control = control;
            message.msg_controllen = CMSG_SPACE(sizeof(int) * descriptors.size());
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int) * descriptors.size());
            std::memcpy(CMSG_DATA(header), descriptors.data(), sizeof(int) * descriptors.size());
        }
        // a parent gone fails the send (EPIPE), never ends the child
        const ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (n < 0) {
            // An interrupted send is tried again with the same pieces; another error ends the loop
            // and the answer is false.
            sent = errno == EINTR;
            continue;
        }
        // Something has gone, and the descriptors with it; sending them again would give the
        // receiver second copies.
        withDescriptors = false;
        // past what went
        auto left = static_cast<std::size_t>(n);
        while (at < count && left >= pieces[at].iov_len) left -= pieces[at++].iov_len;
        // The piece that went in part is shortened. With pieces of 5, 10 and 20 bytes and 12 sent,
        // the header is done and the second goes on from its byte 7 with 3 left.
        if (at < count) {
            pieces[at].iov_base = static_cast<char*>(pieces[at].iov_base) + left;
            pieces[at].iov_len -= left;
        }
    }
    sending.clear(std::memory_order_release);
    return sent;
}

// Answers the kind and fills `bytes`; none at the end of the channel, on an error or for a size
// over the limit. Descriptors are added to the caller's list, which is not cleared first. They are
// the caller's to close, even where none is answered because the rest of the frame failed to come.
std::optional<char> receiveFrame(int fd, std::string& bytes, std::vector<int>* descriptors) {
    bytes.clear();
    char header[5];
    // the header's first byte with what came with it
    {
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostDescriptors)];
        iovec piece{header, 1};
        msghdr message{};
        message.msg_iov = &piece;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t n = 0;
        while ((n = ::recvmsg(fd, &message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
        }
        if (n <= 0) return std::nullopt;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
            const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (std::size_t i = 0; i < count; ++i) {
                int received = -1;
                std::memcpy(&received, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
                bool kept = false;
                // A descriptor that nobody takes is closed at once, whether no list was given or
                // the list could not grow; otherwise it would stay open with no owner.
                if (descriptors) try {
                        descriptors->push_back(received);
                        kept = true;
                    } catch (const std::bad_alloc&) {
                    }
                if (!kept) ::close(received);
            }
        }
    }
    if (!readAll(fd, header + 1, sizeof header - 1)) return std::nullopt;
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size |= std::uint32_t{static_cast<unsigned char>(header[1 + i])} << (8 * i);
    // Checked before memory is asked for, so a wrong size cannot make the process reserve up to 4
    // GiB.
    if (size > kLongestFrame) return std::nullopt;
    try {
        bytes.resize(size);
        if (!readAll(fd, bytes.data(), size)) return std::nullopt;
    } catch (const std::bad_alloc&) {
        // With no memory for the frame, its bytes are still read and dropped, so that the next
        // read begins at a frame's header. The caller gets the kind with `bytes` empty.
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

// Callers can ask this first: on these systems start and Channel::make throw, and the frame
// functions report failure.
bool ChildProcess::supported() { return false; }

void noteWhatWasHanded() noexcept {}

bool handedIgnoringChildren() noexcept { return false; }

ChildProcess ChildProcess::start(const std::vector<std::string>&, int, Handed,
                                 std::initializer_list<std::string_view>) {
    throw std::system_error(std::make_error_code(std::errc::function_not_supported));
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : id_(std::exchange(other.id_, 0)), waited_(other.waited_) {}

ChildProcess::~ChildProcess() = default;

void ChildProcess::killAndWait() noexcept {}

ChildEnd ChildProcess::wait() { return {}; }

bool channelHandedDown() noexcept { return false; }

bool endWithTheParent(long) { return false; }

// The same number the Linux code gives where there is no limit.
long descriptorLimit() noexcept { return 1L << 30; }

std::int64_t ownCpuNanos() noexcept { return 0; }

std::int64_t childrenCpuNanos() noexcept { return 0; }

CpuLimits cpuLimits() noexcept { return {}; }

void limitCpuTo(const CpuLimits&) noexcept {}

CpuLimits handedCpuLimits() noexcept { return {}; }

void leaveWhatTheChildrenLeft() noexcept {}

void endAtTheCpuLimit(bool) noexcept {}

void childUnderWayIs(long) noexcept {}

void childUnderWayEnded() noexcept {}

void endTheChildUnderWay(std::chrono::milliseconds) noexcept {}

Channel Channel::make() { throw std::system_error(std::make_error_code(std::errc::function_not_supported)); }

void Channel::close() noexcept {}

void Channel::closeGiven() noexcept {}

bool sendFrame(int, char, std::initializer_list<std::string_view>, std::span<const int>) noexcept { return false; }

std::optional<char> receiveFrame(int, std::string&, std::vector<int>*) { return std::nullopt; }

#endif

}  // namespace mirt::platform
