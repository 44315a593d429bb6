// Preloaded into the checker (LD_PRELOAD), makes the system's random sources fail as a seccomp
// filter or an old kernel would; MIRT_TEST_NO_RANDOM says which:
//   getrandom  every call of getrandom fails (ENOSYS)
//   first      the first call of getrandom fails
//   all        getrandom and getentropy fail, and /dev/urandom cannot be opened
// Built without the fortified wrappers of open, which it replaces.
#undef _FORTIFY_SOURCE

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool mode(const char* name) {
    const char* value = std::getenv("MIRT_TEST_NO_RANDOM");
    return value && std::strcmp(value, name) == 0;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int openOrRefuse(const char* function, const char* path, int flags, va_list arguments) {
    const mode_t permissions = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    if (mode("all") && std::strcmp(path, "/dev/urandom") == 0) {
        errno = ENOENT;
        return -1;
    }
    return next<int (*)(const char*, int, ...)>(function)(path, flags, permissions);
}

}  // namespace

extern "C" {

ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
    static bool failedOnce = false;
    if (mode("getrandom") || mode("all") || (mode("first") && !failedOnce)) {
        failedOnce = true;
        errno = ENOSYS;
        return -1;
    }
    return next<ssize_t (*)(void*, size_t, unsigned int)>("getrandom")(buffer, length, flags);
}

int getentropy(void* buffer, size_t length) {
    if (mode("all")) {
        errno = ENOSYS;
        return -1;
    }
    return next<int (*)(void*, size_t)>("getentropy")(buffer, length);
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int fd = openOrRefuse("open", path, flags, arguments);
    va_end(arguments);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int fd = openOrRefuse("open64", path, flags, arguments);
    va_end(arguments);
    return fd;
}
}
