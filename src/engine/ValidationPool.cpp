#include "engine/ValidationPool.h"

#include "platform/Process.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace mirt::engine {

namespace {

constexpr std::size_t kNotWaiting = std::numeric_limits<std::size_t>::max();
// About a few microseconds: long enough to catch a task about to end, short enough to cost
// nothing beside a batch.
constexpr int kSpins = 256;
// The least run of tasks the sleeping caller is woken for: with few workers (one on a one-core
// run) a wake for each task would cost a switch of threads per task.
constexpr std::size_t kLeastRun = 16;

}  // namespace

ValidationPool::ValidationPool(std::size_t threads)
    : threads_(threads ? threads : 1), run_(std::max(threads_, kLeastRun)) {
    waiting_.store(kNotWaiting, std::memory_order_relaxed);
}

ValidationPool::~ValidationPool() {
    shutdownNow();
    join();
}

void ValidationPool::start(std::size_t count, std::function<void(std::size_t)> task) {
    if (started_) throw std::logic_error("validation pool runs once");
    started_ = true;
    count_ = count;
    task_ = std::move(task);
    slots_ = std::make_unique<Slot[]>(count);
    const std::size_t n = std::min(threads_, count);
    workers_.reserve(n);
    // a worker no thread can be had for works here, taking what tasks are left
    auto& threads = platform::KeptThreads::shared();
    for (std::size_t i = 0; i < n; ++i) workers_.push_back(threads.startOrRun([this] { work(); }));
}

void ValidationPool::work() {
    while (!stopping_.load(std::memory_order_relaxed)) {
        const std::size_t k = next_.fetch_add(1, std::memory_order_relaxed);
        if (k >= count_) return;
        // A claimed task always runs: the caller waits for every task before the first failure.
        try {
            task_(k);
        } catch (...) {
            slots_[k].failure = std::current_exception();
            stopping_.store(true);
        }
        ended(k);
    }
}

bool ValidationPool::wakes(std::size_t from) const {
    if (!slots_[from].done.load()) return false;
    if (stopping_.load()) return true;  // the later tasks may never be claimed
    const std::size_t until = std::min(count_, from + run_);
    for (std::size_t i = from + 1; i < until; ++i)
        if (!slots_[i].done.load()) return false;
    return true;
}

void ValidationPool::ended(std::size_t k) {
    // Sequentially consistent with the caller's store of waiting_ and its check: either the
    // caller sees this task ended, or this thread sees the caller asleep.
    slots_[k].done.store(true);
    const std::size_t from = waiting_.load();
    if (from == kNotWaiting || k < from || k >= from + run_ || !wakes(from)) return;
    { std::lock_guard lock(mutex_); }  // the caller is asleep or has not checked yet
    ended_.notify_one();
}

void ValidationPool::wait(std::size_t k) {
    if (k >= count_) throw std::out_of_range("no such task in the validation pool");
    Slot& slot = slots_[k];
    if (!slot.done.load(std::memory_order_acquire)) {
        for (int spins = 0; spins < kSpins && !slot.done.load(std::memory_order_acquire); ++spins)
            platform::spinPause();
        if (!slot.done.load(std::memory_order_acquire)) {
            std::unique_lock lock(mutex_);
            waiting_.store(k);
            ended_.wait(lock, [&] { return wakes(k); });
            waiting_.store(kNotWaiting);
        }
    }
    if (slot.failure) std::rethrow_exception(slot.failure);
}

void ValidationPool::shutdownNow() { stopping_.store(true); }

void ValidationPool::join() {
    for (auto& w : workers_) w.wait();
}

}  // namespace mirt::engine
