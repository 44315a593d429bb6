#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Thread.h"

namespace mirt::platform {

// A task started on a kept thread and its result, as std::async's future: get() waits for the
// end and hands the result or the failure on; destruction waits for a task still running.
template <class T>
class KeptTask {
public:
    KeptTask() = default;
    explicit KeptTask(std::future<T> future) : future_(std::move(future)) {}
    KeptTask(KeptTask&&) noexcept = default;
    KeptTask& operator=(KeptTask&& other) noexcept {
        if (this != &other) {
            wait();
            future_ = std::move(other.future_);
        }
        return *this;
    }
    ~KeptTask() { wait(); }

    bool valid() const { return future_.valid(); }
    T get() { return future_.get(); }
    void wait() const {
        if (future_.valid()) future_.wait();
    }

private:
    std::future<T> future_;
};

// Threads kept for the whole run, so that a report pays for none being started or ended. A task
// goes to a thread that waits for work, or to a new one where none waits: a task never waits for
// a thread, whatever the others wait for. A thread waits for work again before the result of its
// task is handed out, so that a task started once the last one's result is in takes its thread.
// Destruction runs the tasks given and ends the threads. The child of a fork starts its own: the
// program forks nothing (a report's process is spawned and runs the program anew), but a process that
// links it may, as the tests do to run a check in a child that can be killed.
class KeptThreads {
public:
    // The threads of the process: never destroyed, they wait for work until the process ends.
    static KeptThreads& shared();

    KeptThreads() = default;
    ~KeptThreads();
    KeptThreads(const KeptThreads&) = delete;
    KeptThreads& operator=(const KeptThreads&) = delete;

    // Runs `task` on a kept thread and answers its result; throws std::system_error where no
    // thread waits and none can be started (the task then never runs), std::bad_alloc where its
    // own record cannot be made.
    template <class F>
    KeptTask<std::invoke_result_t<std::decay_t<F>&>> start(F&& task) {
        auto made = std::make_unique<TaskJob<std::decay_t<F>>>(std::forward<F>(task));
        auto future = made->promise.get_future();
        std::unique_ptr<Job> job = std::move(made);
        try {
            post(job);
        } catch (...) {
            // the future first: a promise that outlives its future breaks nothing, which takes memory
            future = {};
            throw;
        }
        return KeptTask<std::invoke_result_t<std::decay_t<F>&>>(std::move(future));
    }

    // As start, but where no thread waits and none can be started the task runs here, on the
    // caller, before the answer: a task always runs.
    template <class F>
    KeptTask<std::invoke_result_t<std::decay_t<F>&>> startOrRun(F&& task) {
        auto made = std::make_unique<TaskJob<std::decay_t<F>>>(std::forward<F>(task));
        auto future = made->promise.get_future();
        std::unique_ptr<Job> job = std::move(made);
        try {
            post(job);
        } catch (const std::system_error&) {
            job->run();
            job->publish();
        }
        return KeptTask<std::invoke_result_t<std::decay_t<F>&>>(std::move(future));
    }

    // The threads started so far.
    std::size_t threadCount() const;

private:
    // A task in two steps: its run, then the handing out of its result.
    struct Job {
        virtual ~Job() = default;
        virtual void run() = 0;
        virtual void publish() = 0;
    };

    template <class F>
    struct TaskJob final : Job {
        using T = std::invoke_result_t<F&>;
        using Kept = std::conditional_t<std::is_void_v<T>, bool, T>;

        explicit TaskJob(F task) : task(std::move(task)) {}

        // the task and what it holds go before its result is out
        void run() override {
            try {
                if constexpr (std::is_void_v<T>)
                    (*task)();
                else
                    result.emplace((*task)());
            } catch (...) {
                failure = std::current_exception();
            }
            task.reset();
        }
        void publish() override {
            if (failure)
                promise.set_exception(failure);
            else if constexpr (std::is_void_v<T>)
                promise.set_value();
            else
                promise.set_value(std::move(*result));
        }

        std::optional<F> task;
        std::promise<T> promise;
        std::optional<Kept> result;
        std::exception_ptr failure;
    };

    // Takes the job where a thread waits or can be started for it; else throws std::system_error
    // (std::errc::not_enough_memory where the memory to start one is wanting) and leaves the job
    // with the caller.
    void post(std::unique_ptr<Job>& job);
    void work();
    // In the child of a fork, which has none of the threads: no thread and no job, as new.
    void forgetTheParentsThreads();

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::unique_ptr<Job>> jobs_;
    std::size_t waiting_ = 0;  // threads that wait for a job, or are about to
    bool ending_ = false;
    std::vector<Thread> threads_;
};

}  // namespace mirt::platform
