#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "dictionaries/CronExpression.h"
#include "platform/Thread.h"

namespace mirt::dictionaries {

// Runs a task on its own thread at the times of a schedule. The destructor wakes the thread
// and joins it (waiting only for a run already in progress), so it never holds up the end
// of the process. A failing run is logged and the schedule goes on. Where its thread cannot be
// started, a limit of memory leaves no room for it, or memory runs out as it is set up (its
// schedule read, its first time reckoned, its thread started), that is said once and nothing runs.
class CacheRefreshScheduler {
public:
    // `schedule`: six-field cron (CronExpression); a malformed one throws std::invalid_argument.
    CacheRefreshScheduler(std::string_view schedule, std::function<void()> task);
    ~CacheRefreshScheduler();
    CacheRefreshScheduler(const CacheRefreshScheduler&) = delete;
    CacheRefreshScheduler& operator=(const CacheRefreshScheduler&) = delete;

private:
    using Time = std::chrono::system_clock::time_point;
    // Reckons the first time and starts the thread, or says why it does not.
    void start();
    // Waits for `at`, then runs the task and waits for the next time, until stopped.
    void run(std::optional<Time> at);

    std::optional<CronExpression> schedule_;
    std::function<void()> task_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    platform::Thread thread_;
};

}  // namespace mirt::dictionaries
