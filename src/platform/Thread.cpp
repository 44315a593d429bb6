#include "platform/Thread.h"

#include <exception>
#include <memory>
#include <system_error>
#include <utility>

namespace mirt::platform {

// POSIX threads on Windows too: the MinGW build's thread model (winpthreads, as its std::thread),
// which gives _beginthreadex the stack size of the attributes.

namespace {

void* run(void* body) noexcept {
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(body));
    (*owned)();
    return nullptr;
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

}  // namespace mirt::platform
