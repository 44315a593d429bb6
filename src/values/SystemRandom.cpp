/*
 * Fills a span with random bytes from the operating system, trying the sources in turn until one
 * fills it whole. Outside Windows each source is wrapped as a read-like callable and driven by one
 * loop that copes with short reads. Failures gather as text and surface only in the exception
 * thrown once no source is left.
 */
#include "values/SystemRandom.h"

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

namespace mirt::values {

#ifndef _WIN32
namespace {

// The reasons a source gave, one after another.
void appendReason(std::string& reasons, std::string_view source, int error) {
    if (!reasons.empty()) reasons += "; ";
    reasons.append(source).append(": ").append(std::generic_category().message(error));
}

// Reads `bytes` through `read` (bytes read or -1 with errno set) to their end; errno, or 0 when done.
template <class Read>
int readAll(std::span<unsigned char> bytes, Read&& read) {
    for (std::size_t got = 0; got < bytes.size();) {
        const ssize_t n = read(bytes.data() + got, bytes.size() - got);
        // A signal can interrupt the call before any byte arrives; the same remainder is asked for
        // again.
        if (n < 0 && errno == EINTR) continue;
        // A read of zero bytes sets no errno, so EIO stands in for it: a 0 returned here would
        // pass for success.
        if (n <= 0) return n < 0 ? errno : EIO;
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace
#endif

void systemRandomBytes(std::span<unsigned char> bytes) {
    std::string reasons;
#ifdef _WIN32
    const NTSTATUS status = ::BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()),
                                              BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (BCRYPT_SUCCESS(status)) return;
    reasons = "BCryptGenRandom: код " + std::to_string(static_cast<unsigned long>(status));
#else
    int error = readAll(bytes, [](unsigned char* at, std::size_t n) { return ::getrandom(at, n, 0); });
    if (error == 0) return;
    appendReason(reasons, "getrandom", error);
    // getentropy takes 256 bytes at a time at most
    error = readAll(bytes, [](unsigned char* at, std::size_t n) -> ssize_t {
        // getentropy fills all it was asked for or fails, so success counts as n bytes and readAll
        // returns for the rest: 600 bytes go as 256, 256 and 88.
        n = std::min<std::size_t>(n, 256);
        return ::getentropy(at, n) == 0 ? static_cast<ssize_t>(n) : -1;
    });
    if (error == 0) return;
    appendReason(reasons, "getentropy", error);
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    error = fd < 0 ? errno : readAll(bytes, [fd](unsigned char* at, std::size_t n) { return ::read(fd, at, n); });
    // The error is already saved, as close may change errno.
    if (fd >= 0) ::close(fd);
    if (error == 0) return;
    appendReason(reasons, "/dev/urandom", error);
#endif
    throw std::runtime_error("системный источник случайных чисел не дал данных (" + reasons + ")");
}

}  // namespace mirt::values
