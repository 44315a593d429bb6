#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/KeptThreads.h"

namespace mirt::engine {

// A fixed number of workers over one run of numbered tasks, on the process's kept threads. The
// workers claim the indices in increasing order from a shared counter, with no lock per task;
// each task's end (and failure) is kept in a slot of its own, and the caller waits for a task
// only while it has not ended. A task's failure stops the claiming: the tasks before it were
// claimed already and run to their end, the later ones that no worker took never run.
// shutdownNow() stops the claiming too; the destructor stops it and waits for every worker.
class ValidationPool {
public:
    explicit ValidationPool(std::size_t threads);
    ~ValidationPool();
    ValidationPool(const ValidationPool&) = delete;
    ValidationPool& operator=(const ValidationPool&) = delete;

    // Runs task(0) .. task(count - 1) on the workers; once per pool. A worker no thread can be had
    // for works on the caller before this returns.
    void start(std::size_t count, std::function<void(std::size_t)> task);
    // Returns once task k has ended, rethrowing its failure. A task not ended yet is waited for
    // with a short spin, then asleep until the tasks up to one per worker after it (at least 16)
    // have ended as well, so that the caller is woken once for a run of tasks rather than for
    // each of them.
    void wait(std::size_t k);
    void shutdownNow();
    void join();
    std::size_t threadCount() const { return threads_; }

private:
    struct alignas(64) Slot {
        std::atomic<bool> done{false};
        std::exception_ptr failure;
    };

    void work();
    void ended(std::size_t k);
    // Whether the caller asleep for task `from` may go on: it has ended, and so have the tasks
    // of its run after it (or the claiming stopped).
    bool wakes(std::size_t from) const;

    std::size_t threads_;
    std::size_t run_;  // the tasks from the awaited one that wake the caller together
    bool started_ = false;
    std::size_t count_ = 0;
    std::function<void(std::size_t)> task_;
    std::unique_ptr<Slot[]> slots_;
    alignas(64) std::atomic<std::size_t> next_{0};
    alignas(64) std::atomic<bool> stopping_{false};
    // The task the caller sleeps for; the largest size_t while it does not sleep.
    std::atomic<std::size_t> waiting_;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::vector<platform::KeptTask<void>> workers_;
};

}  // namespace mirt::engine
