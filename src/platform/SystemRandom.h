#pragma once

#include <cstddef>
#include <span>
#ifndef _WIN32
#include <sys/types.h>
#endif

namespace mirt::platform {

// `bytes.size()` bytes from the system's random source: getrandom, else getentropy, else
// /dev/urandom (BCryptGenRandom on Windows). Throws std::runtime_error naming each source's failure.
void systemRandomBytes(std::span<unsigned char> bytes);

#ifndef _WIN32
// The system's calls that systemRandomBytes makes, for a test to stand in for some of them.
struct RandomSourceCalls {
    ssize_t (*getrandom)(void* buffer, std::size_t length, unsigned flags);
    int (*getentropy)(void* buffer, std::size_t length);
    int (*openUrandom)();  // a descriptor of /dev/urandom, or -1 with errno set
    ssize_t (*read)(int fd, void* buffer, std::size_t length);
    int (*close)(int fd);
};

// The system's own, which systemRandomBytes makes.
const RandomSourceCalls& systemRandomSourceCalls();

// systemRandomBytes through `calls`.
void randomBytesThrough(const RandomSourceCalls& calls, std::span<unsigned char> bytes);
#endif

}  // namespace mirt::platform
