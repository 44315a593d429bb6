/*
 * Fills a span with random bytes from the operating system or throws, never returning with part of
 * it unfilled. Windows asks one generator. Elsewhere three sources are tried in turn, through a
 * table of calls that the caller may supply, and the exception lists why each failed. The sources
 * share one read loop, which deals with short and interrupted reads.
 */
#include "platform/SystemRandom.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
// after windows.h
#include <bcrypt.h>
#else
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#endif

namespace mirt::platform {

namespace {

[[noreturn]] void noBytes(const std::string& reasons) {
    throw std::runtime_error("системный источник случайных чисел не дал данных (" + reasons + ")");
}

#ifndef _WIN32
// The reasons a source gave, one after another.
void appendReason(std::string& reasons, std::string_view source, int error) {
    // Builds text such as "getrandom: <message>; getentropy: <message>".
    if (!reasons.empty()) reasons += "; ";
    reasons.append(source).append(": ").append(std::generic_category().message(error));
}

// Reads `bytes` through `read` (bytes read or -1 with errno set) to their end; errno, or 0 when done.
template <class Read>
int readAll(std::span<unsigned char> bytes, Read&& read) {
    // An empty span returns 0 without calling the source.
    for (std::size_t got = 0; got < bytes.size();) {
        const ssize_t n = read(bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 bytes sets no errno and would repeat forever, so it counts as EIO.
        if (n <= 0) return n < 0 ? errno : EIO;
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

constexpr RandomSourceCalls kSystemCalls{
    .getrandom = [](void* buffer, std::size_t length, unsigned flags) { return ::getrandom(buffer, length, flags); },
    .getentropy = [](void* buffer, std::size_t length) { return ::getentropy(buffer, length); },
    .openUrandom = [] { return ::open("/dev/urandom", O_RDONLY | O_CLOEXEC); },
    .read = [](int fd, void* buffer, std::size_t length) { return ::read(fd, buffer, length); },
    .close = [](int fd) { return ::close(fd); },
};
#endif

}  // namespace

#ifdef _WIN32
void systemRandomBytes(std::span<unsigned char> bytes) {
    // The null algorithm handle is accepted only together with the flag for the system's preferred
    // generator.
    const NTSTATUS status = ::BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()),
                                              BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!BCRYPT_SUCCESS(status)) noBytes("BCryptGenRandom: код " + std::to_string(static_cast<unsigned long>(status)));
}
#else
void systemRandomBytes(std::span<unsigned char> bytes) { randomBytesThrough(kSystemCalls, bytes); }

const RandomSourceCalls& systemRandomSourceCalls() { return kSystemCalls; }

// Each source starts again at the beginning of the span, overwriting whatever a failed one left
// there.
void randomBytesThrough(const RandomSourceCalls& calls, std::span<unsigned char> bytes) {
    std::string reasons;
    int error = readAll(bytes, [&](unsigned char* at, std::size_t n) { return calls.getrandom(at, n, 0); });
    if (error == 0) return;
    appendReason(reasons, "getrandom", error);
    // getentropy takes 256 bytes at a time at most
    error = readAll(bytes, [&](unsigned char* at, std::size_t n) -> ssize_t {
        // getentropy reports only success or failure, so the lambda returns the size it asked for,
        // as readAll expects: 600 bytes take calls of 256, 256 and 88.
        n = std::min<std::size_t>(n, 256);
        return calls.getentropy(at, n) == 0 ? static_cast<ssize_t>(n) : -1;
    });
    if (error == 0) return;
    appendReason(reasons, "getentropy", error);
    const int fd = calls.openUrandom();
    // The error is taken before close runs, which could change errno.
    error = fd < 0 ? errno : readAll(bytes, [&](unsigned char* at, std::size_t n) { return calls.read(fd, at, n); });
    // Descriptor 0 is valid too, hence the comparison with >= 0.
    if (fd >= 0) calls.close(fd);
    if (error == 0) return;
    appendReason(reasons, "/dev/urandom", error);
    noBytes(reasons);
}
#endif

}  // namespace mirt::platform
