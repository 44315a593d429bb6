#include "log/Logger.h"

#include "log/PatternLayout.h"

#include <algorithm>
#include <stdexcept>
#include <atomic>
#include <cstdio>
#include <thread>

namespace mirt::log {

namespace {

// Before the logging configuration is installed: warnings and errors to standard error.
class BootstrapBackend final : public LogBackend {
public:
    bool isEnabled(std::string_view, Level level) const override { return level >= Level::WARN; }
    void append(const LogEvent& e) override { held(e)(); }
    std::function<void()> held(const LogEvent& e) override {
        return
            [line = fmt::format("{:<5} {} - {}{}", levelName(e.level), e.loggerName, e.message,
                                PatternLayout::lineSeparator())] { std::fwrite(line.data(), 1, line.size(), stderr); };
    }
};

std::shared_ptr<LogBackend>& backendSlot() {
    static std::shared_ptr<LogBackend> slot = std::make_shared<BootstrapBackend>();
    return slot;
}

// Kept trivially destructible: with emulated thread-local storage (MinGW) a thread's storage
// may be released before the destructors of its thread-local objects run, so an object that
// owns memory would release it through freed storage.
struct ThreadNameSlot {
    char text[64];
    std::size_t size;
};
thread_local ThreadNameSlot tlThreadName;

void storeThreadName(std::string_view name) {
    tlThreadName.size = std::min(name.size(), sizeof tlThreadName.text);
    std::copy_n(name.data(), tlThreadName.size, tlThreadName.text);
}

}  // namespace

std::string_view levelName(Level level) {
    switch (level) {
        case Level::TRACE:
            return "TRACE";
        case Level::DEBUG:
            return "DEBUG";
        case Level::INFO:
            return "INFO";
        case Level::WARN:
            return "WARN";
        case Level::ERROR:
            return "ERROR";
    }
    return "INFO";
}

void installBackend(std::shared_ptr<LogBackend> backend) { std::atomic_store(&backendSlot(), std::move(backend)); }

std::shared_ptr<LogBackend> currentBackend() { return std::atomic_load(&backendSlot()); }

void setThreadName(std::string name) { storeThreadName(name); }

std::string_view threadName() {
    if (tlThreadName.size == 0) {
        static std::atomic<unsigned> counter{0};
        static const std::thread::id mainId = std::this_thread::get_id();
        storeThreadName(std::this_thread::get_id() == mainId ? std::string("main")
                                                             : fmt::format("thread-{}", ++counter));
    }
    return {tlThreadName.text, tlThreadName.size};
}

bool Logger::isEnabled(Level level) const {
    auto backend = currentBackend();
    return backend && backend->isEnabled(name_, level);
}

namespace {

// The lines of the hold under way; `holding` is read first, without the lock.
std::atomic<bool> holding{false};
std::mutex holdLock;
std::vector<std::function<void()>> heldLines;
thread_local int linesThrough = 0;

}  // namespace

HeldLines::HeldLines() {
    const std::lock_guard lock(holdLock);
    if (holding.load()) throw std::logic_error("HeldLines: a hold is under way");
    holding.store(true);
}

HeldLines::~HeldLines() {
    std::vector<std::function<void()>> dropped;
    const std::lock_guard lock(holdLock);
    if (!holding.load()) return;
    dropped.swap(heldLines);
    holding.store(false);
}

void HeldLines::release() {
    // written while the lock is held: a line logged meanwhile waits, then goes after them
    const std::lock_guard lock(holdLock);
    if (!holding.load()) return;
    for (const auto& line : heldLines) line();
    heldLines.clear();
    holding.store(false);
}

LinesThrough::LinesThrough() { ++linesThrough; }

LinesThrough::~LinesThrough() { --linesThrough; }

void Logger::log(Level level, std::string_view message, const std::exception* cause) const {
    auto backend = currentBackend();
    if (!backend || !backend->isEnabled(name_, level)) return;
    const LogEvent event{std::chrono::system_clock::now(), level, name_, message, cause, threadName()};
    if (holding.load() && linesThrough == 0) {
        std::function<void()> line = [backend, write = backend->held(event)] { write(); };
        const std::lock_guard lock(holdLock);
        if (holding.load()) {
            heldLines.push_back(std::move(line));
            return;
        }
    }
    backend->append(event);
}

class ScopedLogCapture::Recorder final : public LogBackend {
public:
    explicit Recorder(std::shared_ptr<LogBackend> next) : next_(std::move(next)) {}
    bool isEnabled(std::string_view, Level) const override { return true; }
    void append(const LogEvent& e) override { held(e)(); }
    std::function<void()> held(const LogEvent& e) override {
        std::function<void()> next;
        if (next_ && next_->isEnabled(e.loggerName, e.level)) next = next_->held(e);
        return [this,
                event = Event{e.level, std::string(e.loggerName), std::string(e.message),
                              e.cause ? std::string(e.cause->what()) : std::string()},
                next = std::move(next)] {
            {
                std::lock_guard lock(mutex_);
                events_.push_back(event);
            }
            if (next) next();
        };
    }
    std::vector<Event> snapshot() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    std::shared_ptr<LogBackend> next_;
    mutable std::mutex mutex_;
    std::vector<Event> events_;
};

ScopedLogCapture::ScopedLogCapture() : previous_(currentBackend()) {
    recorder_ = std::make_shared<Recorder>(previous_);
    installBackend(recorder_);
}

ScopedLogCapture::~ScopedLogCapture() { installBackend(previous_); }

std::vector<ScopedLogCapture::Event> ScopedLogCapture::events() const { return recorder_->snapshot(); }

std::vector<std::string> ScopedLogCapture::messages() const {
    std::vector<std::string> out;
    for (auto& e : recorder_->snapshot()) out.push_back(e.message);
    return out;
}

std::vector<std::string> ScopedLogCapture::messages(Level level) const {
    std::vector<std::string> out;
    for (auto& e : recorder_->snapshot())
        if (e.level == level) out.push_back(e.message);
    return out;
}

}  // namespace mirt::log
