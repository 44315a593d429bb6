#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::platform {

// This program started again for one task of a run, in a process of its own: its working folder,
// environment, standard streams and limits those of the run, and a channel to it (a stream socket)
// that carries frames each way. Linux only (supported()).

// The descriptors the child has them at: the channel and, where one is handed down, a folder held
// open.
inline constexpr int kChildChannel = 3;
inline constexpr int kChildFolder = 4;

// How a child ended: its exit code, or the signal that ended it.
struct ChildEnd {
    std::optional<int> exitCode;
    int signal = 0;
};

class ChildProcess {
public:
    // Whether a task may be given to a child here.
    static bool supported();

    // Starts the program (/proc/self/exe) with `arguments` (after its name), `channel` its
    // kChildChannel and `folder`, where it is not -1, its kChildFolder; no other descriptor is
    // inherited. It is the child under way (endTheChildUnderWay) until done. Throws std::system_error
    // where the system starts none (std::errc::not_enough_memory where memory is wanting).
    static ChildProcess start(const std::vector<std::string>& arguments, int channel, int folder);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    // A child not waited for is killed and waited for.
    ~ChildProcess();

    // Waits for its end.
    ChildEnd wait();
    // Its end dealt with: no longer the child under way.
    void done() noexcept;

private:
    explicit ChildProcess(long id) : id_(id) {}
    long id_;
    bool waited_ = false;
};

// Marks the process a child, first thing in its main: a second interrupt does not end it at once
// (its parent passes on the one it had, and the terminal gives both), and a start without memory is
// told to the parent (a frame of kind kStartWithoutMemory) rather than said.
void beginAsAChild() noexcept;
bool isAChild() noexcept;
inline constexpr char kStartWithoutMemory = 'M';

// Whether the process was handed a channel (a socket at kChildChannel), as a child is.
bool channelHandedDown() noexcept;

// In a child: it is killed as the thread that started it ends; false where the process that started
// it is no longer `parent` (gone already).
bool endWithTheParent(long parent);

// For the interrupt: tells the child under way to end (SIGINT) and waits until its end is dealt with,
// `atMost`, then kills it. Nothing where none is under way.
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

// Sends a frame on the channel `fd`: a kind byte, a length of four bytes, the bytes of `parts` in turn.
// Takes no memory; false where the channel takes it no longer.
bool sendFrame(int fd, char kind, std::initializer_list<std::string_view> parts) noexcept;

// The next frame on the channel `fd`, its bytes in `bytes`: its kind, or none at the end of the
// channel or where what comes is no frame. A frame whose bytes find no memory is read past, `bytes`
// empty, and its kind answered all the same.
std::optional<char> receiveFrame(int fd, std::string& bytes);

// The encoding of a frame's fields: numbers of eight bytes and texts after their length, in order.
void putNumber(std::string& into, std::int64_t number);
void putText(std::string& into, std::string_view text);
// Reads them back from `from`, which moves past them; false where the bytes end first.
bool takeNumber(std::string_view& from, std::int64_t& number);
bool takeText(std::string_view& from, std::string& text);

}  // namespace mirt::platform
