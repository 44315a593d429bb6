#include "dictionaries/CacheRefreshScheduler.h"

#include "log/Logger.h"
#include "platform/Process.h"

#include <new>
#include <system_error>

namespace mirt::dictionaries {

namespace {
const log::Logger kLog{"mdm.core.cache.CacheRefreshScheduler"};
}

CacheRefreshScheduler::CacheRefreshScheduler(std::string_view schedule, std::function<void()> task)
    : task_(std::move(task)) {
    try {
        schedule_.emplace(CronExpression::parse(schedule));
        start();
    } catch (const std::bad_alloc& e) {
        // no memory for its schedule, its first time, its thread or the words of why it has none:
        // that costs the refresh alone
        kLog.warn(e, "Плановое обновление кэша не будет выполняться");
    }
}

void CacheRefreshScheduler::start() {
    // a thread that only waits takes its heap at its first allocation all the same: under a limit of
    // memory it is started only where the checks keep their room, and the limit is said as the cause
    if (const auto limit = platform::limitWithoutRoomForAThread()) {
        kLog.warn("Плановое обновление кэша не будет выполняться: {}", platform::noRoomForAThread(*limit));
        return;
    }
    // Its first time reckoned here: the C library's conversion of a local time takes memory, and
    // the thread, which only waits until then, takes its heap of the allocator (some 32 MiB of
    // the address space) with its first allocation, not before.
    const auto first = schedule_->next(std::chrono::system_clock::now());
    try {
        thread_ = platform::Thread([this, first] {
            try {
                run(first);
            } catch (const std::bad_alloc&) {
                // no memory for its next time: no refresh more, as none can be had
            }
        });
    } catch (const std::system_error& e) {
        // the refresh would load the same embedded data: the run goes on without it
        kLog.warn("Плановое обновление кэша не будет выполняться: {}", platform::threadRefusal(e.code()));
    }
}

CacheRefreshScheduler::~CacheRefreshScheduler() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void CacheRefreshScheduler::run(std::optional<Time> at) {
    log::setThreadName("scheduling-1");
    std::unique_lock lock(mutex_);
    for (;; at = schedule_->next(std::chrono::system_clock::now())) {
        if (!at) {
            wake_.wait(lock, [this] { return stopping_; });
            return;
        }
        if (wake_.wait_until(lock, *at, [this] { return stopping_; })) return;
        if (std::chrono::system_clock::now() < *at) continue;  // woke early (clock change)
        lock.unlock();
        try {
            try {
                task_();
            } catch (const std::exception& ex) {
                kLog.error(ex, "Ошибка планового обновления кэша");
            } catch (...) {
                kLog.error("Ошибка планового обновления кэша");
            }
        } catch (const std::bad_alloc&) {
            // not even its line had memory: the schedule goes on
        }
        lock.lock();
    }
}

}  // namespace mirt::dictionaries
