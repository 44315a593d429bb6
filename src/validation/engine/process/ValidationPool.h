#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace validation::engine::process {

// A fixed pool of worker threads taking tasks first in, first out. shutdown() lets
// queued tasks run; shutdownNow() drops them (their futures report a broken promise)
// while running tasks finish. The destructor stops the pool and joins every worker.
class ValidationPool {
public:
    explicit ValidationPool(std::size_t threads);
    ~ValidationPool();
    ValidationPool(const ValidationPool&) = delete;
    ValidationPool& operator=(const ValidationPool&) = delete;

    template <class R>
    std::future<R> submit(std::function<R()> task) {
        auto job = std::make_shared<std::packaged_task<R()>>(std::move(task));
        auto future = job->get_future();
        enqueue([job] { (*job)(); });
        return future;
    }

    void shutdown();
    void shutdownNow();
    void join();
    std::size_t threadCount() const { return workers_.size(); }

private:
    void enqueue(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace validation::engine::process
