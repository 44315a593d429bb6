#include "platform/Thread.h"

#include <exception>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <sys/mman.h>
#include <sys/resource.h>
#endif

#include <cerrno>

namespace mirt::platform {

// POSIX threads on Windows too: the MinGW build's thread model (winpthreads, as its std::thread),
// which gives _beginthreadex the stack size of the attributes.

namespace {

void* run(void* body) noexcept {
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(body));
    (*owned)();
    return nullptr;
}

// Whether a refusal of the system to start a thread (EAGAIN, which it says for a limit of threads
// and for a stack that finds no memory alike) is for want of memory: a mapping of the stack's size
// finds none either.
bool noMemoryForAStack(int error) {
#ifndef _WIN32
    if (error != EAGAIN) return false;
    // the stack and its guard page
    const std::size_t size = kThreadStackBytes + (std::size_t{64} << 10);
    void* const stack =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (stack == MAP_FAILED) return errno == ENOMEM;
    ::munmap(stack, size);
#else
    (void)error;
#endif
    return false;
}

}  // namespace

Thread::Thread(std::function<void()> body) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    pthread_attr_t attributes;
    int error = ::pthread_attr_init(&attributes);
    if (error != 0) throw std::system_error(error, std::generic_category());
    error = ::pthread_attr_setstacksize(&attributes, kThreadStackBytes);
    if (error == 0) error = ::pthread_create(&thread_, &attributes, run, owned.get());
    ::pthread_attr_destroy(&attributes);
    if (noMemoryForAStack(error)) error = ENOMEM;
    if (error != 0) throw std::system_error(error, std::generic_category());
    owned.release();
    joinable_ = true;
}

Thread::Thread(Thread&& other) noexcept : thread_(other.thread_), joinable_(std::exchange(other.joinable_, false)) {}

Thread& Thread::operator=(Thread&& other) noexcept {
    if (joinable_) std::terminate();
    thread_ = other.thread_;
    joinable_ = std::exchange(other.joinable_, false);
    return *this;
}

Thread::~Thread() {
    if (joinable_) std::terminate();
}

void Thread::join() {
    if (!joinable_) throw std::system_error(std::make_error_code(std::errc::invalid_argument));
    if (const int error = ::pthread_join(thread_, nullptr); error != 0)
        throw std::system_error(error, std::generic_category());
    joinable_ = false;
}

void Thread::detach() {
    if (!joinable_) throw std::system_error(std::make_error_code(std::errc::invalid_argument));
    if (const int error = ::pthread_detach(thread_); error != 0)
        throw std::system_error(error, std::generic_category());
    joinable_ = false;
}

std::optional<std::error_code> runOnAThreadOfItsOwn(const std::function<void()>& body) {
    Thread thread;
    try {
        thread = Thread(body);
    } catch (const std::system_error& e) {
        return e.code();
    }
    thread.join();
    return std::nullopt;
}

std::size_t mainThreadStackLimit() {
#ifndef _WIN32
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < std::numeric_limits<std::size_t>::max())
        return static_cast<std::size_t>(limit.rlim_cur);
#endif
    return std::numeric_limits<std::size_t>::max();
}

}  // namespace mirt::platform
