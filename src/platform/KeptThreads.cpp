#include "platform/KeptThreads.h"

#include <new>

#ifndef _WIN32
#include <pthread.h>
#endif

namespace mirt::platform {

KeptThreads& KeptThreads::shared() {
    // never destroyed: its threads wait on it until the process ends
    static KeptThreads* const threads = [] {
        auto* made = new KeptThreads;
#ifndef _WIN32
        ::pthread_atfork(nullptr, nullptr, [] { shared().forgetTheParentsThreads(); });
#endif
        return made;
    }();
    return *threads;
}

void KeptThreads::forgetTheParentsThreads() {
    // The child has one thread: the parent's threads and jobs are kept aside, never ended or run, and
    // the lock another thread may have held is made anew.
    struct Forgotten {
        std::vector<std::thread> threads;
        std::deque<std::unique_ptr<Job>> jobs;
    };
    static auto* const forgotten = new std::vector<std::unique_ptr<Forgotten>>;
    forgotten->push_back(std::make_unique<Forgotten>(Forgotten{std::move(threads_), std::move(jobs_)}));
    threads_.clear();
    jobs_.clear();
    new (&mutex_) std::mutex;
    new (&posted_) std::condition_variable;
    waiting_ = 0;
    ending_ = false;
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

void KeptThreads::post(std::unique_ptr<Job>& job) {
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
        job = std::move(jobs_.back());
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
