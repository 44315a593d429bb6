#pragma once

// The checker run in a folder with the tests' holding library preloaded (support/HoldingShim.cpp), so
// that a test can hold it at a point of its choosing and act on it there.

#ifdef MIRT_HOLDING_SHIM

#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mirt::testing {

// The checker run in a folder: standard input a pipe the test writes to, kept open; standard output
// and error into files of the folder; the environment MIRT_LOG_DIR, the shim and what a case adds.
class HeldChecker {
public:
    // `ignored`: started with SIGINT ignored, as a shell starts a job in the background of a script;
    // `limited`: under a limit of data no check comes near, which has each report checked apart
    // `before`: what the caller does in the checker's process before it starts (a limit, a signal
    // blocked, a descriptor left open)
    HeldChecker(const std::filesystem::path& dir, const std::vector<std::string>& args, std::vector<std::string> env,
                bool ignored = false, bool limited = false, const std::function<void()>& before = {})
        : dir_(dir), deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(mirt::testing::kHangSeconds)) {
        env.push_back("MIRT_LOG_DIR=" + (dir / "logs").string());
        env.push_back(mirt::testing::holdingShimPreload());
        // a checker built with a sanitizer takes a library loaded before the sanitizer's
        env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        std::vector<char*> envp, argv{const_cast<char*>(MIRT_CHECKER_BINARY)};
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int input[2];
        if (::pipe(input) != 0) return;
        const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            if (::chdir(dir.c_str()) != 0) ::_exit(126);
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            ::close(input[0]);
            ::close(input[1]);
            // the signal mask a shell hands a program, whatever the test's threads block
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            if (ignored) ::signal(SIGINT, SIG_IGN);
            const struct rlimit data { rlim_t{4} << 30, RLIM_INFINITY };
            if (limited && ::setrlimit(RLIMIT_DATA, &data) != 0) ::_exit(125);
            if (before) before();
            ::execve(MIRT_CHECKER_BINARY, argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(input[0]);
        input_ = input[1];
    }
    ~HeldChecker() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
        }
        if (input_ >= 0) ::close(input_);
    }
    HeldChecker(const HeldChecker&) = delete;
    HeldChecker& operator=(const HeldChecker&) = delete;

    std::string out() const { return mirt::testing::slurp(dir_ / "out.txt"); }
    std::string err() const { return mirt::testing::slurp(dir_ / "err.txt"); }
    std::string log() const {
        return mirt::testing::fromCp1251(mirt::testing::slurp(dir_ / "logs" / "mirt-checker.log"));
    }

    // Waits until `ready` holds; false when the checker ends or the time is up before.
    bool waitUntil(const std::function<bool()>& ready) {
        while (std::chrono::steady_clock::now() < deadline_) {
            if (ready()) return true;
            if (hasEnded()) return ready();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Whether the checker ignores SIGINT, as the system says of it.
    bool ignoresTheInterrupt() const {
        const std::string status = mirt::testing::slurpOfAProcess("/proc/" + std::to_string(pid_) + "/status");
        const std::size_t at = status.find("SigIgn:");
        return at != std::string::npos && (std::stoull(status.substr(at + 7), nullptr, 16) >> (SIGINT - 1) & 1) != 0;
    }

    // Whether the checker's main thread waits in a read of its standard input.
    bool readsItsInput() const { return waitsIn(std::to_string(SYS_read) + " 0x0 "); }
    // Whether it waits for a lock (a futex).
    bool waitsForALock() const { return waitsIn(std::to_string(SYS_futex) + " "); }
    // Whether it waits for a signal (pause), as a run that has ended waits for its interrupt to end it.
    bool waitsForASignal() const { return waitsIn(std::to_string(SYS_pause) + " "); }

    void interrupt() const { ::kill(pid_, SIGINT); }
    pid_t pid() const { return pid_; }
    void type(std::string_view text) const {
        [[maybe_unused]] const auto written = ::write(input_, text.data(), text.size());
    }
    // Closes its standard input, as a pipe's writer that ends does.
    void endInput() {
        ::close(input_);
        input_ = -1;
    }

    // Its exit code: -1 when a signal ended it, -2 when it did not end in time.
    int exitCode() {
        waitUntil([this] { return hasEnded(); });
        if (!ended_) return -2;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    bool waitsIn(const std::string& call) const {
        return mirt::testing::slurpOfAProcess("/proc/" + std::to_string(pid_) + "/syscall").starts_with(call);
    }
    bool hasEnded() {
        if (!ended_ && pid_ > 0) ended_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
        return ended_;
    }

    std::filesystem::path dir_;
    std::chrono::steady_clock::time_point deadline_;
    pid_t pid_ = -1;
    int input_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

}  // namespace mirt::testing

#endif
