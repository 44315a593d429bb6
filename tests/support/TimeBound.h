#pragma once

// How long a test lets work take that must not grow faster than its input.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MIRT_TEST_SANITIZED 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MIRT_TEST_SANITIZED 1
#endif
#endif

namespace mirt::testing {

// `seconds` of a plain build, in this build: the sanitizers slow it down several times over, and
// the tests of a Windows build run under Wine, where starting a program can take seconds.
inline constexpr double timeBound(double seconds) {
#if defined(MIRT_TEST_SANITIZED)
    return seconds * 10;
#elif defined(_WIN32)
    return seconds * 5;
#else
    return seconds;
#endif
}

// How long work that must not grow faster than its input may take, beside `plainSeconds` of like
// work on a plain input of the same size measured in the same test (under the same load): ten
// times that and five seconds more, far above linear and far below a cost growing with the square of
// the input, which takes minutes there.
inline double linearBound(double plainSeconds) { return 10 * plainSeconds + timeBound(5.0); }

// The seconds `work` takes.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

#ifndef _WIN32
// The exit code of `work` run in a child process, or nothing when it had not ended after `seconds`
// (the child is then killed): work that could wait for ever (on a pipe, say) cannot hang the suite.
// An exception out of `work` ends the child with 99.
inline std::optional<int> exitCodeWithin(double seconds, const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        int code = 99;
        try {
            code = work();
        } catch (...) {
        }
        ::_exit(code);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int status = 0;;) {
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
#endif

}  // namespace mirt::testing
