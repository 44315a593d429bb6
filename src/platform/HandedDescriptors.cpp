#include "platform/HandedDescriptors.h"

#include "platform/ChildProcess.h"

#ifndef _WIN32
#include "platform/FileInternals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>
#endif

namespace mirt::platform {

#ifdef _WIN32

void noteHandedDescriptors() noexcept {}

bool handedByTheCaller(int fd) noexcept { return fd >= 0 && fd <= 2; }

bool isTheStandardInput(const std::filesystem::path&) noexcept { return false; }

#else

namespace {

struct Handed {
    int fd;
    FileIdentity identity;
};

// Written once, before any thread; read from any after.
std::vector<Handed>* handed = nullptr;

// Below this, without /proc, each descriptor is tried.
constexpr int kTriedWithoutProc = 1024;

void note(std::vector<Handed>& into, int fd) {
    struct stat st;
    if (::fstat(fd, &st) == 0) into.push_back({fd, identityOf(st)});
}

// The descriptors /proc/self/fd lists but `listing`, its own; false where it cannot be read.
bool listed(std::vector<Handed>& into) {
    const int listing = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
    alignas(8) char buffer[4096];
    bool read = true;
    for (;;) {
        const long n = ::syscall(SYS_getdents64, listing, buffer, sizeof buffer);
        if (n <= 0) {
            read = n == 0;
            break;
        }
        for (long at = 0; at < n;) {
            // d_ino, d_off, d_reclen, d_type, d_name
            std::uint16_t length;
            std::copy_n(buffer + at + 16, sizeof length, reinterpret_cast<char*>(&length));
            const char* name = buffer + at + 19;
            at += length;
            int fd = 0;
            bool number = *name != '\0';
            for (const char* c = name; *c && number; ++c) {
                number = *c >= '0' && *c <= '9' && fd < (1 << 27);
                fd = fd * 10 + (*c - '0');
            }
            if (number && fd != listing) note(into, fd);
        }
    }
    ::close(listing);
    if (!read) into.clear();
    return read;
}

}  // namespace

void noteHandedDescriptors() noexcept {
    if (handed) return;
    try {
        auto* noted = new std::vector<Handed>();
        noted->reserve(8);
        if (!listed(*noted))
            for (int fd = 0; fd < kTriedWithoutProc; ++fd)
                if (::fcntl(fd, F_GETFD) != -1) note(*noted, fd);
        handed = noted;
    } catch (const std::bad_alloc&) {
        // none noted: the standard streams alone are taken as the caller's
    }
}

bool handedByTheCaller(int fd) noexcept {
    // a process of the run's reports has the run's standard streams; the rest it holds is the program's
    if (fd < 0 || (fd > 2 && (!handed || isAChild()))) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    if (!handed) return true;
    const auto noted = std::find_if(handed->begin(), handed->end(), [fd](const Handed& h) { return h.fd == fd; });
    return noted != handed->end() && noted->identity == identityOf(st);
}

bool isTheStandardInput(const std::filesystem::path& path) noexcept {
    struct stat named, input;
    return ::stat(path.c_str(), &named) == 0 && ::fstat(STDIN_FILENO, &input) == 0 &&
           identityOf(named) == identityOf(input);
}

#endif

}  // namespace mirt::platform
