#include "platform/KeptThreads.h"

#include "platform/Process.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <new>
#include <system_error>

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
        std::vector<Thread> threads;
        std::deque<std::unique_ptr<Job>> jobs;
    };
    static auto* const forgotten = new std::vector<std::unique_ptr<Forgotten>>;
    forgotten->push_back(std::make_unique<Forgotten>(Forgotten{std::move(threads_), std::move(jobs_)}));
    threads_.clear();
    jobs_.clear();
    noteKeptThreads(-static_cast<int>(forgotten->back()->threads.size()));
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
    for (Thread& thread : threads_) thread.join();
    noteKeptThreads(-static_cast<int>(threads_.size()));
}

std::size_t KeptThreads::threadCount() const {
    const std::lock_guard lock(mutex_);
    return threads_.size();
}

namespace {
std::system_error noMemory() { return std::system_error(std::make_error_code(std::errc::not_enough_memory)); }
}  // namespace

void KeptThreads::post(std::unique_ptr<Job>& job) {
    std::unique_lock lock(mutex_);
    try {
        jobs_.push_back(std::move(job));  // or the job stays with the caller
    } catch (const std::bad_alloc&) {
        throw noMemory();
    }
    if (waiting_ >= jobs_.size()) {
        lock.unlock();
        posted_.notify_one();
        return;
    }
    const auto giveBack = [&] {
        job = std::move(jobs_.back());
        jobs_.pop_back();
    };
    // no more than the address space has room for, as a limit of threads would refuse one
    if (!roomForAnotherThread()) {
        giveBack();
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    // The thread takes its heap before this goes on: so that the room for the next one counts it,
    // and a thread whose heap finds no memory ends at once, its job left with the caller.
    struct Heap {
        std::mutex mutex;
        std::condition_variable told;
        std::optional<bool> taken;
    };
    std::shared_ptr<Heap> heap;
    try {
        heap = std::make_shared<Heap>();
        threads_.emplace_back([this, heap] {
            bool taken = true;
            try {
                ::operator delete(::operator new(1));
            } catch (const std::bad_alloc&) {
                taken = false;
            }
            {
                const std::lock_guard told(heap->mutex);
                heap->taken = taken;
            }
            heap->told.notify_one();
            if (taken) work();
        });
    } catch (const std::bad_alloc&) {
        giveBack();
        throw noMemory();
    } catch (...) {
        giveBack();
        throw;
    }
    bool taken = false;
    {
        std::unique_lock told(heap->mutex);
        heap->told.wait(told, [&] { return heap->taken.has_value(); });
        taken = *heap->taken;
    }
    if (!taken) {
        threads_.back().join();
        threads_.pop_back();
        giveBack();
        throw noMemory();
    }
    ++waiting_;  // the new thread, until it takes a job
    noteKeptThreads(1);
}

void KeptThreads::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        posted_.wait(lock, [&] { return ending_ || !jobs_.empty(); });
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
