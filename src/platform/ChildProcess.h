#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::platform {

// This program started again to check a report for the run, in a process of its own: its working
// folder, environment, standard streams, limits and signal mask those the run was handed, and a channel
// to the run (a stream socket) that carries frames each way. Linux only (supported()).

// The descriptors a child has them at: the channel and, where they are handed down, a folder held
// open and the report's file as the run read it.
inline constexpr int kChildChannel = 3;
inline constexpr int kChildFolder = 4;
inline constexpr int kChildInput = 5;

// How a child ended: its exit code, or the signal that ended it; the processor time it took.
struct ChildEnd {
    std::optional<int> exitCode;
    int signal = 0;
    std::int64_t cpuNanos = 0;
};

class ChildProcess {
public:
    // Whether a report may be given to a child here.
    static bool supported();

    // The descriptors handed to a child beside its channel: a folder at kChildFolder and a file at
    // kChildInput, each where it is not -1.
    struct Handed {
        int folder = -1;
        int input = -1;
    };

    // Starts the program (/proc/self/exe) with `arguments` (after its name), `channel` its
    // kChildChannel, what is `handed` where it goes and no other descriptor beyond the standard
    // streams; its environment the process's with `marks` set; its signal mask the one the run was
    // handed, SIGCHLD at its default. Throws std::system_error where the system starts none
    // (std::errc::not_enough_memory where memory is wanting; std::errc::function_not_supported where
    // the process runs as the system's loader started it, whose /proc/self/exe is the loader).
    static ChildProcess start(const std::vector<std::string>& arguments, int channel, Handed handed,
                              std::initializer_list<std::string_view> marks);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    // A child not waited for is killed and waited for.
    ~ChildProcess();

    long id() const noexcept { return id_; }
    // Waits for its end.
    ChildEnd wait();

private:
    explicit ChildProcess(long id) : id_(id) {}
    void killAndWait() noexcept;
    long id_ = 0;
    bool waited_ = false;
};

// What the process was handed as it began (noteWhatWasHanded, first thing in main, before the program
// changes any of it): its signal mask, and whether SIGCHLD was ignored (SIGINT ignored stays so across
// exec).
void noteWhatWasHanded() noexcept;
bool handedIgnoringChildren() noexcept;

// The kinds of the frames between a run and the process of a report. From the run: the report's
// request. From the process: its lines, a folder its write makes and the file it makes (each with the
// folder's descriptor it is made in), its protocol's saved line for the run to say, its end; or a start
// that failed, or found no memory.
namespace frames {
inline constexpr char kRequest = 'R';
inline constexpr char kLine = 'L';
inline constexpr char kFolderMade = 'F';
inline constexpr char kFileMade = 'T';
inline constexpr char kSaid = 'D';
inline constexpr char kEnd = 'E';
inline constexpr char kStartFailed = 'S';
inline constexpr char kStartWithoutMemory = 'M';
}  // namespace frames

// Marks the process a child, first thing in its main: a second interrupt does not end it at once
// (its parent passes on the one it had, and the terminal gives both), and a start without memory is
// told to the parent (a frame of kind kStartWithoutMemory) rather than said.
void beginAsAChild() noexcept;
bool isAChild() noexcept;

// Whether the process was handed a channel (a socket at kChildChannel), as a child is.
bool channelHandedDown() noexcept;

// In a child: it is killed as the thread that started it ends; false where the process that started
// it is no longer `parent` (gone already).
bool endWithTheParent(long parent);

// The descriptors a process may open (RLIMIT_NOFILE, `ulimit -n`): the lowest it may not have.
long descriptorLimit() noexcept;

// The processor time of this process so far, and of its children it has waited for.
std::int64_t ownCpuNanos() noexcept;
std::int64_t childrenCpuNanos() noexcept;

// The limit of processor time (RLIMIT_CPU: `ulimit -t`), soft and hard, in nanoseconds; none where
// unlimited.
struct CpuLimits {
    std::optional<std::int64_t> soft, hard;
};
CpuLimits cpuLimits() noexcept;
// The limit of processor time the process was handed as it began (noteWhatWasHanded).
CpuLimits handedCpuLimits() noexcept;

// In a run, once a child has ended: the run's own limit of processor time lowered to what its handed
// limit leaves once the time of the children it waited for is counted (in whole seconds up, and to
// the nanosecond by a timer), so that the run and its children together end where the run alone
// would have ended.
void leaveWhatTheChildrenLeft() noexcept;

// In a child: ends it as the system would end a process at the limits once it has taken `left` of
// processor time.
void limitCpuTo(const CpuLimits& left) noexcept;

// Ends the process as the system ends one that reached its limit of processor time: by SIGKILL at
// the hard limit, by SIGXCPU at the soft one, which returns where that is ignored (as the system's
// would go on to the hard limit).
void endAtTheCpuLimit(bool hard) noexcept;

// The child whose report is under way, for the interrupt.
void childUnderWayIs(long id) noexcept;
void childUnderWayEnded() noexcept;

// For the interrupt: tells the child under way to end (SIGINT, and SIGCONT where it is stopped) and
// waits until its end is dealt with, `atMost`, then kills it. Nothing where none is under way.
void endTheChildUnderWay(std::chrono::milliseconds atMost) noexcept;

// A socket pair of the process, each end closed on exec: [0] to keep, [1] to hand to a child. Throws
// std::system_error.
struct Channel {
    int kept = -1;
    int given = -1;
    static Channel make();
    void close() noexcept;
    // Once the child has its end.
    void closeGiven() noexcept;
};

// Sends a frame on the channel `fd`: a kind byte, a length of four bytes, the bytes of `parts` in turn,
// `descriptors` with it. Takes no memory; false where the channel takes it no longer.
bool sendFrame(int fd, char kind, std::initializer_list<std::string_view> parts,
               std::span<const int> descriptors = {}) noexcept;

// The next frame on the channel `fd`, its bytes in `bytes`: its kind, or none at the end of the
// channel or where what comes is no frame. A frame whose bytes find no memory is read past, `bytes`
// empty, and its kind answered all the same. The descriptors that came with it go to `descriptors`
// where that is given, else they are closed.
std::optional<char> receiveFrame(int fd, std::string& bytes, std::vector<int>* descriptors = nullptr);

// The encoding of a frame's fields: numbers of eight bytes and texts after their length, in order.
void putNumber(std::string& into, std::int64_t number);
void putText(std::string& into, std::string_view text);
// Reads them back from `from`, which moves past them; false where the bytes end first.
bool takeNumber(std::string_view& from, std::int64_t& number);
bool takeText(std::string_view& from, std::string& text);

}  // namespace mirt::platform
