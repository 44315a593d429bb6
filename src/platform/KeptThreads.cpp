#include "platform/KeptThreads.h"

namespace mirt::platform {

KeptThreads& KeptThreads::shared() {
    // never destroyed: its threads wait on it until the process ends
    static KeptThreads* const threads = new KeptThreads;
    return *threads;
}

KeptThreads::~KeptThreads() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    posted_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::size_t KeptThreads::threadCount() const {
    const std::lock_guard lock(mutex_);
    return threads_.size();
}

void KeptThreads::post(std::unique_ptr<Job> job) {
    std::unique_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (waiting_ >= jobs_.size()) {
        lock.unlock();
        posted_.notify_one();
        return;
    }
    try {
        threads_.emplace_back([this] { work(); });
    } catch (...) {
        jobs_.pop_back();
        throw;
    }
    ++waiting_;  // the new thread, until it takes a job
}

void KeptThreads::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        posted_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        std::unique_ptr<Job> job = std::move(jobs_.front());
        jobs_.pop_front();
        --waiting_;
        lock.unlock();
        job->run();
        lock.lock();
        ++waiting_;
        lock.unlock();
        job->publish();
        job.reset();
        lock.lock();
    }
}

}  // namespace mirt::platform
