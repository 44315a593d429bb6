#pragma once

// How long a test lets work take that must not grow faster than its input.

#include <chrono>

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

// The seconds `work` takes.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace mirt::testing
