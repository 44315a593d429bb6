/*
 * Callers and workers share one job queue and a stop flag under a single mutex, and a condition
 * variable wakes idle workers. Once the flag is set no job is accepted, and each worker leaves its
 * loop when it finds the queue empty.
 */
#include "validation/engine/process/ValidationPool.h"

#include <stdexcept>

namespace validation::engine::process {

ValidationPool::ValidationPool(std::size_t threads) {
    // With zero workers a queued job would never run.
    if (threads == 0) threads = 1;
    workers_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ValidationPool::~ValidationPool() {
    shutdownNow();
    join();
}

void ValidationPool::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) throw std::runtime_error("validation pool is shut down");
        queue_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void ValidationPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Empty after the wait means stopping, so jobs left by shutdown() still run first.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs unlocked, so other workers can take jobs meanwhile.
        job();
    }
}

void ValidationPool::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
}

void ValidationPool::shutdownNow() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    ready_.notify_all();
    // Destroying the dropped jobs breaks their promises outside the lock.
}

void ValidationPool::join() {
    // Waits without end unless a shutdown came first; joinable() makes a repeated call harmless.
    for (auto& w : workers_)
        if (w.joinable()) w.join();
}

}  // namespace validation::engine::process
