#pragma once

// Where the processes a test starts run: on one core, as the checker's one-parse road needs.

#ifdef __linux__
#include <sched.h>

#include <cstddef>
#include <string>

namespace mirt::testing {

// The first cores of the process's affinity, as taskset names them: "0,1", or fewer where it has fewer.
inline std::string firstCores(std::size_t count) {
    cpu_set_t allowed;
    ::sched_getaffinity(0, sizeof allowed, &allowed);
    std::string cores;
    for (int cpu = 0; cpu < CPU_SETSIZE && count; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            cores += (cores.empty() ? "" : ",") + std::to_string(cpu);
            --count;
        }
    return cores;
}

// While it lives (where `oneCore`), this thread and the processes it starts run on the first core
// it may run on; its affinity is given back at the end.
class OnFirstCore {
public:
    explicit OnFirstCore(bool oneCore) : active_(oneCore) {
        if (!active_) return;
        sched_getaffinity(0, sizeof all_, &all_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all_)) {
                CPU_SET(cpu, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OnFirstCore() {
        if (active_) sched_setaffinity(0, sizeof all_, &all_);
    }
    OnFirstCore(const OnFirstCore&) = delete;
    OnFirstCore& operator=(const OnFirstCore&) = delete;

private:
    bool active_;
    cpu_set_t all_{};
};

}  // namespace mirt::testing
#endif
