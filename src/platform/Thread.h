#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <system_error>

#include <pthread.h>

namespace mirt::platform {

// The stack every thread of the program starts with, whatever the system would give one (glibc:
// RLIMIT_STACK, 8 MiB as a rule and 64 KiB or less under `ulimit -s`; Windows: the program's own).
// The threads of a check were seen to take 20 KiB at most, the thread's own record and storage
// included: the reads, the validating parse and the rules, over reports of every format up to
// 10,000 persons and over texts, names, attribute lists and nesting at their bounds. Twenty-five
// times that leaves room for what a change adds; the sanitizers' frames take several times more.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr std::size_t kThreadStackBytes = std::size_t{4} << 20;
#else
inline constexpr std::size_t kThreadStackBytes = std::size_t{512} << 10;
#endif

// A thread of the program, as std::thread, but with a stack of kThreadStackBytes.
class Thread {
public:
    Thread() noexcept = default;
    // Starts `body` on a new thread; throws std::system_error where the system starts none, as
    // std::thread: std::errc::not_enough_memory where its stack finds no memory (a limit of the
    // address space or of data), std::errc::resource_unavailable_try_again for a limit of threads.
    explicit Thread(std::function<void()> body);
    Thread(Thread&& other) noexcept;
    Thread& operator=(Thread&& other) noexcept;
    // A thread still joinable ends the process (std::terminate), as std::thread.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    bool joinable() const noexcept { return joinable_; }
    void join();
    void detach();

private:
    pthread_t thread_{};
    bool joinable_ = false;
};

// Runs `body` on a Thread of its own and waits for its end, so that it takes none of the calling
// thread's stack, which a stack limit (RLIMIT_STACK) sets for the main thread whatever the program
// needs. Where the system starts no thread, runs nothing and answers why.
std::optional<std::error_code> runOnAThreadOfItsOwn(const std::function<void()>& body);

// The stack the main thread may grow to (RLIMIT_STACK), in bytes; the largest size_t where it is
// unlimited, and on Windows, where the program sets its own.
std::size_t mainThreadStackLimit();

}  // namespace mirt::platform
