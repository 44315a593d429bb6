#pragma once

// Where the processes a test starts run: on one core or a few, as the checker's one-parse road
// needs. A test that runs its checker on fewer cores than the process may run on holds them while
// the checker runs (CoresHeld, OnOneCore): no other test of the tree's runs (CTest's jobs, the
// shuffled shards, a run by hand beside them) takes them meanwhile. Each core has a lock in the
// build folder (tests/cores/N.lock, flock), taken from the core the process id picks, then those
// after it in turn, so that a test alone runs where it always did. Work spread over every core (the
// allocation sweeps) puts its processes on the cores no test holds (coresNotHeld).

#ifdef __linux__
#include "support/TimeBound.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace mirt::testing {

// The cores this thread may run on, in their order.
inline std::vector<int> allowedCores() {
    cpu_set_t allowed;
    ::sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    return cpus;
}

namespace cores_detail {

// The cores this thread may run on, the one the process id picks first, then those after it in
// turn, wrapping round.
inline std::vector<int> inTurn() {
    const std::vector<int> cpus = allowedCores();
    std::vector<int> turn;
    for (std::size_t i = 0; i < cpus.size(); ++i)
        turn.push_back(cpus[(static_cast<std::size_t>(::getpid()) + i) % cpus.size()]);
    return turn;
}

}  // namespace cores_detail

// The locks of the cores, a file each in a folder (made where missing, for this user alone). Where
// the folder cannot be made or opened, nothing is held and every core is free.
class CoreLocks {
public:
    explicit CoreLocks(const std::string& folder) {
        ::mkdir(folder.c_str(), 0700);
        folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    ~CoreLocks() {
        if (folder_ >= 0) ::close(folder_);
    }
    CoreLocks(const CoreLocks&) = delete;
    CoreLocks& operator=(const CoreLocks&) = delete;

    bool usable() const { return folder_ >= 0; }

    // A descriptor that holds core `cpu` (closing it lets the core go), or -1 where another holds
    // it. Not handed to the programs the test starts (O_CLOEXEC): a checker left running holds none.
    int take(int cpu) const {
        const int fd = ::openat(folder_, nameOf(cpu).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        ::close(fd);
        return -1;
    }

    // Whether a test holds core `cpu` now.
    bool held(int cpu) const {
        if (folder_ < 0) return false;
        const int fd = ::openat(folder_, nameOf(cpu).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return false;
        const bool taken = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return taken;
    }

private:
    static std::string nameOf(int cpu) { return std::to_string(cpu) + ".lock"; }

    int folder_ = -1;
};

// The build's, which all runs of its tests share: tests/cores of the build folder.
inline const CoreLocks& coreLocks() {
    static const CoreLocks locks(MIRT_TEST_CORES);
    return locks;
}

// `count` cores of those this thread may run on (fewer where it has fewer), held while it lives:
// the first in turn from the one the process id picks that no other test holds. Where fewer are
// free it waits for them, up to kHangSeconds, then takes the first in turn, held or not (the test
// only runs slower). Asked for every core it may run on, it holds none: those are no test's alone.
class CoresHeld {
public:
    explicit CoresHeld(std::size_t count, const CoreLocks& locks = coreLocks()) {
        const std::vector<int> turn = cores_detail::inTurn();
        if (count >= turn.size() || !locks.usable()) {
            cores_.assign(turn.begin(), turn.begin() + static_cast<std::ptrdiff_t>(std::min(count, turn.size())));
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
        for (;;) {
            for (const int cpu : turn) {
                if (cores_.size() == count) break;
                if (const int fd = locks.take(cpu); fd >= 0) {
                    cores_.push_back(cpu);
                    held_.push_back(fd);
                }
            }
            if (cores_.size() == count) return;
            // none kept while waiting: two tests that each hold a part of what the other wants
            // would wait for each other
            release();
            if (std::chrono::steady_clock::now() >= until) {
                cores_.assign(turn.begin(), turn.begin() + static_cast<std::ptrdiff_t>(count));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~CoresHeld() { release(); }
    CoresHeld(const CoresHeld&) = delete;
    CoresHeld& operator=(const CoresHeld&) = delete;

    const std::vector<int>& cores() const { return cores_; }

    // As taskset names them: "3,4".
    std::string list() const {
        std::string text;
        for (const int cpu : cores_) {
            if (!text.empty()) text += ',';
            text += std::to_string(cpu);
        }
        return text;
    }

private:
    void release() {
        for (const int fd : held_) ::close(fd);
        held_.clear();
        cores_.clear();
    }

    std::vector<int> cores_;
    std::vector<int> held_;  // the locks' descriptors
};

// The cores this thread may run on that no test holds now, in their order (all of them where
// every one is held): where work spread over the cores starts its processes, keeping off a core
// that a test holds for a checker of its own.
inline std::vector<int> coresNotHeld(const CoreLocks& locks = coreLocks()) {
    const std::vector<int> cpus = allowedCores();
    std::vector<int> notHeld;
    for (const int cpu : cpus)
        if (!locks.held(cpu)) notHeld.push_back(cpu);
    return notHeld.empty() ? cpus : notHeld;
}

// While it lives (where `oneCore`), this thread and the processes it starts run on one core of
// those it may run on, held as CoresHeld holds it; its affinity is given back at the end.
class OnOneCore {
public:
    explicit OnOneCore(bool oneCore) : active_(oneCore) {
        if (!active_) return;
        sched_getaffinity(0, sizeof all_, &all_);
        held_.emplace(1);
        if (held_->cores().empty()) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(held_->cores().front(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OnOneCore() {
        if (active_) sched_setaffinity(0, sizeof all_, &all_);
    }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;

private:
    bool active_;
    cpu_set_t all_{};
    std::optional<CoresHeld> held_;  // let go after the affinity is given back
};

}  // namespace mirt::testing
#endif
