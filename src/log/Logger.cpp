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
    void append(const LogEvent& e) override { held(e)(e.time); }
    HeldLine held(const LogEvent& e) override {
        return [line = fmt::format("{:<5} {} - {}{}", levelName(e.level), e.loggerName, e.message,
                                   PatternLayout::lineSeparator())](std::chrono::system_clock::time_point) {
            std::fwrite(line.data(), 1, line.size(), stderr);
        };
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
        // made in place: a line's thread name takes no memory
        char name[32] = "main";
        if (std::this_thread::get_id() != mainId) std::snprintf(name, sizeof name, "thread-%u", ++counter);
        storeThreadName(name);
    }
    return {tlThreadName.text, tlThreadName.size};
}

ThreadNameAs::ThreadNameAs(std::string_view name) {
    const std::string_view previous = threadName();
    previousSize_ = std::min(previous.size(), sizeof previous_);
    std::copy_n(previous.data(), previousSize_, previous_);
    storeThreadName(name);
}

ThreadNameAs::~ThreadNameAs() { storeThreadName({previous_, previousSize_}); }

namespace {
std::atomic<std::size_t> linesLost{0};
std::mutex spareLock;
char spareText[SpareMessage::kSize];
}  // namespace

void noteLinesLost(std::size_t count) noexcept { linesLost.fetch_add(count, std::memory_order_relaxed); }

std::size_t takeLinesLost() noexcept { return linesLost.exchange(0, std::memory_order_relaxed); }

SpareMessage::SpareMessage() { spareLock.lock(); }

SpareMessage::~SpareMessage() { spareLock.unlock(); }

char* SpareMessage::data() const { return spareText; }

bool Logger::isEnabled(Level level) const {
    auto backend = currentBackend();
    return backend && backend->isEnabled(name_, level);
}

namespace {

// The lines of the hold under way; `holding` is read first, without the lock.
std::atomic<bool> holding{false};
std::mutex holdLock;
struct Held {
    std::chrono::system_clock::time_point time;
    std::function<void(std::chrono::system_clock::time_point)> write;
};
std::vector<Held> heldLines;
std::size_t heldLost = 0;  // lines of the hold that found no memory to be held
bool heldSaidAtAnInterrupt = false;  // of the hold under way
thread_local int linesThrough = 0;

// The time of the latest line written, in ticks of the system clock.
std::atomic<std::chrono::system_clock::rep> latestWritten{
    std::chrono::system_clock::time_point::min().time_since_epoch().count()};

void noteWritten(std::chrono::system_clock::time_point time) {
    const auto ticks = time.time_since_epoch().count();
    auto latest = latestWritten.load(std::memory_order_relaxed);
    while (latest < ticks && !latestWritten.compare_exchange_weak(latest, ticks, std::memory_order_relaxed)) {
    }
}

// The lines of the hold under way written, the hold ended; under the lock.
void writeHeld() {
    // written while the lock is held: a line logged meanwhile waits, then goes after them
    if (!holding.load()) return;
    noteLinesLost(std::exchange(heldLost, 0));
    for (const auto& line : heldLines) {
        const auto time = std::max(line.time, std::chrono::system_clock::time_point(std::chrono::system_clock::duration(
                                                  latestWritten.load(std::memory_order_relaxed))));
        try {
            line.write(time);
        } catch (const std::bad_alloc&) {
            noteLinesLost();
        }
        noteWritten(time);
    }
    heldLines.clear();
    holding.store(false);
}

}  // namespace

HeldLines::HeldLines(AtAnInterrupt atAnInterrupt) {
    const std::lock_guard lock(holdLock);
    if (holding.load()) throw std::logic_error("HeldLines: a hold is under way");
    heldSaidAtAnInterrupt = atAnInterrupt == AtAnInterrupt::SAID;
    holding.store(true);
}

HeldLines::~HeldLines() {
    std::vector<Held> dropped;
    const std::lock_guard lock(holdLock);
    if (!holding.load()) return;
    dropped.swap(heldLines);
    heldLost = 0;
    holding.store(false);
}

void HeldLines::release() {
    const std::lock_guard lock(holdLock);
    writeHeld();
}

void HeldLines::wantedMemory() noexcept {
    const std::lock_guard lock(holdLock);
    heldSaidAtAnInterrupt = false;
}

void HeldLines::sayAtAnInterrupt() noexcept {
    const std::lock_guard lock(holdLock);
    if (!heldSaidAtAnInterrupt) return;
    try {
        writeHeld();
    } catch (...) {
        // the interrupt's own line comes all the same
    }
}

LinesThrough::LinesThrough() { ++linesThrough; }

LinesThrough::~LinesThrough() { --linesThrough; }

void Logger::log(Level level, std::string_view message, const std::exception* cause) const {
    auto backend = currentBackend();
    if (!backend || !backend->isEnabled(name_, level)) return;
    const LogEvent event{std::chrono::system_clock::now(), level, name_, message, cause, threadName()};
    if (holding.load() && linesThrough == 0) {
        try {
            Held line{event.time, [backend, write = backend->held(event)](auto time) { write(time); }};
            const std::lock_guard lock(holdLock);
            if (holding.load()) {
                heldLines.push_back(std::move(line));
                return;
            }
        } catch (const std::bad_alloc&) {
            const std::lock_guard lock(holdLock);
            if (holding.load()) {
                ++heldLost;
                return;
            }
        }
    }
    try {
        backend->append(event);
    } catch (const std::bad_alloc&) {
        noteLinesLost();
    }
    noteWritten(event.time);
}

class ScopedLogCapture::Recorder final : public LogBackend {
public:
    explicit Recorder(std::shared_ptr<LogBackend> next) : next_(std::move(next)) {}
    void writeLines(std::string_view consoleLine, std::string_view fileLine) override {
        if (next_) next_->writeLines(consoleLine, fileLine);
    }
    bool isEnabled(std::string_view, Level) const override { return true; }
    void append(const LogEvent& e) override { held(e)(e.time); }
    HeldLine held(const LogEvent& e) override {
        HeldLine next;
        if (next_ && next_->isEnabled(e.loggerName, e.level)) next = next_->held(e);
        return [this,
                event = Event{e.level, std::string(e.loggerName), std::string(e.message),
                              e.cause ? std::string(e.cause->what()) : std::string()},
                next = std::move(next)](std::chrono::system_clock::time_point time) {
            {
                std::lock_guard lock(mutex_);
                events_.push_back(event);
                events_.back().time = time;
            }
            if (next) next(time);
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
