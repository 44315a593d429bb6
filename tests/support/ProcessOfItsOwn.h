#pragma once

// A test that reads what the test process holds for good (a room kept that never shrinks, say) runs
// in a process of its own: the test program started anew (fork and exec) with that test alone, so
// that no test that ran before in this process reaches it.

#if defined(__linux__)

#include "support/Files.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace mirt::testing {

// What the process of its own said, each line indented, so that its lines of GoogleTest's are not
// taken for this process's.
inline std::string indented(const std::string& said) {
    std::string out;
    for (std::size_t at = 0; at < said.size();) {
        const std::size_t end = std::min(said.find('\n', at), said.size());
        out.append("  ").append(said, at, end - at).append("\n");
        at = end + 1;
    }
    return out;
}

// Whether the test `name` runs in the process of its own, where its body goes on. In any other
// process the test is run there and passes, fails (with what it said) or is skipped (with its
// reason) as it did there, and fails where it did not run there; the caller then returns.
inline bool inAProcessOfItsOwn(const std::string& name) {
    constexpr std::string_view kAlone = "MIRT_TEST_ALONE=";
    if (const char* alone = std::getenv("MIRT_TEST_ALONE"); alone && alone == name) return true;
    TempDir dir("alone");
    const std::string said = (dir / "said").string();
    std::vector<std::string> args{"/proc/self/exe", "--gtest_filter=" + name};
    // its environment less GoogleTest's settings (an output file of this run's, a shuffle)
    std::vector<std::string> env{std::string(kAlone) + name};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("GTEST_") && !std::string_view(*e).starts_with(kAlone))
            env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (child < 0) {
        ADD_FAILURE() << "no process of its own for " << name;
        return false;
    }
    // a bound for a hang only (on a busy machine a test of one core can take minutes), past those of
    // the work within the test and within CTest's bound of a test
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2 * kHangSeconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << name << " did not end in a process of its own:\n" << indented(slurp(said));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string out = slurp(said);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << name << " failed in a process of its own:\n" << indented(out);
        return false;
    }
    if (out.find("[ RUN      ] " + name + "\n") == std::string::npos) {
        ADD_FAILURE() << name << " ran no test in a process of its own:\n" << indented(out);
        return false;
    }
    // "FILE:LINE: Skipped", the reason's lines, then "[  SKIPPED ] NAME"
    if (const auto skipped = out.find(": Skipped\n"); skipped != std::string::npos) {
        const auto from = skipped + 10;
        const auto to = out.find("[  SKIPPED ]", from);
        std::string reason = out.substr(from, to == std::string::npos ? std::string::npos : to - from);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
        [&] { GTEST_SKIP() << reason; }();
    }
    return false;
}

// The same for the running test.
inline bool inAProcessOfItsOwn() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return inAProcessOfItsOwn(std::string(info->test_suite_name()) + "." + info->name());
}

}  // namespace mirt::testing

#endif
