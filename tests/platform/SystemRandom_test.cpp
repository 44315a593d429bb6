#include "platform/SystemRandom.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>
#endif

namespace {

#ifndef _WIN32
using mirt::platform::RandomSourceCalls;
using mirt::platform::randomBytesThrough;

// What the stand-ins of the system's calls give: bytes counting up across their calls, at most
// `chunk` a call; every other call interrupted where asked.
struct StandIn {
    std::size_t chunk = 0;
    bool interrupting = false;
    unsigned char next = 0;
    int calls = 0;
    std::vector<int> closed;  // the descriptors closed
} gStandIn;

constexpr int kUrandomFd = 1000;

void countOn(void* buffer, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) static_cast<unsigned char*>(buffer)[i] = gStandIn.next++;
}

ssize_t give(void* buffer, std::size_t length) {
    if (gStandIn.interrupting && gStandIn.calls++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    const std::size_t n = std::min(length, gStandIn.chunk);
    countOn(buffer, n);
    return static_cast<ssize_t>(n);
}

ssize_t refusedGetrandom(void*, std::size_t, unsigned) {
    errno = ENOSYS;
    return -1;
}
int refusedGetentropy(void*, std::size_t) {
    errno = ENOSYS;
    return -1;
}
int refusedOpen() {
    errno = ENOENT;
    return -1;
}
ssize_t refusedRead(int, void*, std::size_t) {
    errno = EBADF;
    return -1;
}
int closeOf(int fd) {
    gStandIn.closed.push_back(fd);
    return 0;
}

ssize_t givingGetrandom(void* buffer, std::size_t length, unsigned) { return give(buffer, length); }
// as the system's: all the bytes asked for, 256 at most
int givingGetentropy(void* buffer, std::size_t length) {
    if (length > 256) {
        errno = EIO;
        return -1;
    }
    countOn(buffer, length);
    return 0;
}
int openingUrandom() { return kUrandomFd; }
ssize_t readingUrandom(int fd, void* buffer, std::size_t length) {
    if (fd != kUrandomFd) return refusedRead(fd, buffer, length);
    return give(buffer, length);
}

// Each source is read to the end of the bytes asked for, whatever it gives a call: a source that
// gives fewer is asked again, an interrupted call is made again, and /dev/urandom is closed after.
TEST(SystemRandom, EverySourceGivesAllTheBytesAskedForWhateverItGivesACall) {
    const struct {
        const char* name;
        RandomSourceCalls calls;
        std::size_t chunk;
        bool interrupting;
        std::vector<int> closed;
    } cases[] = {
        {"getrandom giving 5 bytes a call",
         {givingGetrandom, refusedGetentropy, refusedOpen, refusedRead, closeOf}, 5, false, {}},
        {"getrandom interrupted every other call",
         {givingGetrandom, refusedGetentropy, refusedOpen, refusedRead, closeOf}, 64, true, {}},
        {"getentropy, 256 bytes a call at most",
         {refusedGetrandom, givingGetentropy, refusedOpen, refusedRead, closeOf}, 0, false, {}},
        {"/dev/urandom giving 7 bytes a read",
         {refusedGetrandom, refusedGetentropy, openingUrandom, readingUrandom, closeOf}, 7, false, {kUrandomFd}},
        {"/dev/urandom interrupted every other read",
         {refusedGetrandom, refusedGetentropy, openingUrandom, readingUrandom, closeOf}, 64, true, {kUrandomFd}},
    };
    std::vector<unsigned char> expected(600);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<unsigned char>(i);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gStandIn = {.chunk = c.chunk, .interrupting = c.interrupting};
        std::vector<unsigned char> bytes(expected.size(), 0xA5);
        EXPECT_NO_THROW(randomBytesThrough(c.calls, bytes));
        EXPECT_EQ(bytes, expected);
        EXPECT_EQ(gStandIn.closed, c.closed);
    }
}

#ifdef __linux__
std::size_t openDescriptors() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// Where getrandom is refused (a filter of system calls refuses getentropy's then too), every draw,
// a protocol id's of every report of a folder run, reads /dev/urandom: none leaves its descriptor open.
TEST(SystemRandom, DrawsFromDevUrandomLeaveNoDescriptorOpen) {
    RandomSourceCalls calls = mirt::platform::systemRandomSourceCalls();
    calls.getrandom = refusedGetrandom;
    calls.getentropy = refusedGetentropy;
    const std::size_t before = openDescriptors();
    for (int draw = 0; draw < 2000; ++draw) {
        unsigned char bytes[16];
        randomBytesThrough(calls, bytes);
    }
    EXPECT_EQ(openDescriptors(), before);
}
#endif
#endif

}  // namespace
