#pragma once

// Where the processes a test starts run: on one core or a few, as the checker's one-parse road
// needs. Tests that run side by side (CTest's jobs, the shuffled shards) take cores apart: those of
// the process's affinity from one its process id picks, so that their checkers do not all queue on
// the first core.

#ifdef __linux__
#include <sched.h>
#include <unistd.h>

#include <cstddef>
#include <string>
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

// `count` cores of the process's affinity, as taskset names them ("3,4"), fewer where it has fewer:
// the same ones for every call of a process.
inline std::string coresToRunOn(std::size_t count) {
    std::string cores;
    for (const int cpu : cores_detail::inTurn()) {
        if (!count--) break;
        if (!cores.empty()) cores += ',';
        cores += std::to_string(cpu);
    }
    return cores;
}

// While it lives (where `oneCore`), this thread and the processes it starts run on one core of
// those it may run on (coresToRunOn(1)); its affinity is given back at the end.
class OnOneCore {
public:
    explicit OnOneCore(bool oneCore) : active_(oneCore) {
        if (!active_) return;
        sched_getaffinity(0, sizeof all_, &all_);
        const std::vector<int> turn = cores_detail::inTurn();
        if (turn.empty()) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(turn.front(), &one);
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
};

}  // namespace mirt::testing
#endif
