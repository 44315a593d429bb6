#pragma once

// How long a test lets work take: work that must not grow faster than its input, beside a twin of
// plain work; work that must end, before it is taken for a hang.

#include <algorithm>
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

// How long a test gives work that must end (a read that must not wait on a pipe, a look that must
// not go round for ever, a run of the checker, a wait for what the work does) before it takes it
// for a hang: two minutes, far past what such work takes on a machine whose every core is busy,
// under a sanitizer or under Wine, and well within CTest's bound of a test. How long work may take
// beside its input is linearBound's, never this.
inline constexpr int kHangSeconds = 120;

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

// How long work took beside its twin, like work on a plain input of the same size, and whether that
// is within linearBound.
struct BesideItsTwin {
    double seconds = 0, twinSeconds = 0;
    bool within = false;
};

// `twin`, then `work`, each timed, in the same place (the same core, the same load). Where `work`
// took longer than its bound the twin runs again after it and the slower of its runs is the measure:
// load that rose while `work` ran slows that run too, and a cost growing with the square of the
// input fails all the same.
template <class Twin, class Work>
BesideItsTwin besideItsTwin(Twin&& twin, Work&& work) {
    BesideItsTwin b;
    b.twinSeconds = secondsOf(twin);
    b.seconds = secondsOf(work);
    b.within = b.seconds < linearBound(b.twinSeconds);
    if (!b.within) {
        b.twinSeconds = std::max(b.twinSeconds, secondsOf(twin));
        b.within = b.seconds < linearBound(b.twinSeconds);
    }
    return b;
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

// The same within kHangSeconds.
inline std::optional<int> exitCodeWithin(const std::function<int()>& work) {
    return exitCodeWithin(kHangSeconds, work);
}
#endif

}  // namespace mirt::testing
