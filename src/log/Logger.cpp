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

// The holds under way, in the order they began, and their lines; `holding` is read first, without the
// lock.
struct Held {
    std::chrono::system_clock::time_point time;
    std::function<void(std::chrono::system_clock::time_point)> write;
};
}  // namespace

struct HeldLines::Hold {
    std::vector<Held> lines;
    std::size_t lost = 0;  // lines that found no memory to be held
    bool saidAtAnInterrupt = false;
};

namespace {
std::atomic<bool> holding{false};
std::mutex holdLock;
std::vector<HeldLines::Hold*> holds;
// once an interrupt has said what it says, no hold is written again: the process is ending
bool holdsSaid = false;
thread_local int linesThrough = 0;
// the hold this thread's lines go to, where it took one (HeldLines::Taken)
thread_local HeldLines::Hold* takenHold = nullptr;

// The time of the latest line written, in ticks of the system clock.
std::atomic<std::chrono::system_clock::rep> latestWritten{
    std::chrono::system_clock::time_point::min().time_since_epoch().count()};

void noteWritten(std::chrono::system_clock::time_point time) {
    const auto ticks = time.time_since_epoch().count();
    auto latest = latestWritten.load(std::memory_order_relaxed);
    while (latest < ticks && !latestWritten.compare_exchange_weak(latest, ticks, std::memory_order_relaxed)) {
    }
}

// The hold a line of this thread goes to: the one it took while that is under way, else the latest;
// none where it lets its lines through or none is under way. Under the lock.
HeldLines::Hold* holdOfThisThread() {
    if (linesThrough != 0 || holds.empty()) return nullptr;
    if (takenHold && std::find(holds.begin(), holds.end(), takenHold) != holds.end()) return takenHold;
    return holds.back();
}

// The hold's lines written, the hold ended; under the lock.
void writeHeld(HeldLines::Hold& hold) {
    // written while the lock is held: a line logged meanwhile waits, then goes after them
    noteLinesLost(std::exchange(hold.lost, 0));
    for (const auto& line : hold.lines) {
        const auto time = std::max(line.time, std::chrono::system_clock::time_point(std::chrono::system_clock::duration(
                                                  latestWritten.load(std::memory_order_relaxed))));
        try {
            line.write(time);
        } catch (const std::bad_alloc&) {
            noteLinesLost();
        }
        noteWritten(time);
    }
    hold.lines.clear();
}

// The hold no longer under way; under the lock.
void endHold(HeldLines::Hold* hold) {
    holds.erase(std::remove(holds.begin(), holds.end(), hold), holds.end());
    holding.store(!holds.empty());
}

}  // namespace

HeldLines::HeldLines(AtAnInterrupt atAnInterrupt) : hold_(std::make_unique<Hold>()) {
    hold_->saidAtAnInterrupt = atAnInterrupt == AtAnInterrupt::SAID;
    hold_->lines.reserve(16);
    const std::lock_guard lock(holdLock);
    holds.push_back(hold_.get());
    holding.store(true);
}

HeldLines::~HeldLines() {
    std::vector<Held> dropped;
    const std::lock_guard lock(holdLock);
    dropped.swap(hold_->lines);
    endHold(hold_.get());
}

void HeldLines::release() {
    std::vector<Held> dropped;
    const std::lock_guard lock(holdLock);
    if (std::find(holds.begin(), holds.end(), hold_.get()) == holds.end()) return;
    if (holdsSaid)
        dropped.swap(hold_->lines);
    else
        writeHeld(*hold_);
    endHold(hold_.get());
}

void HeldLines::sayAtAnInterrupt(bool said) noexcept {
    const std::lock_guard lock(holdLock);
    hold_->saidAtAnInterrupt = said;
}

HeldLines::Taken::Taken(HeldLines& held) : previous_(std::exchange(takenHold, held.hold_.get())) {}

HeldLines::Taken::~Taken() { takenHold = previous_; }

void HeldLines::wantedMemory() noexcept {
    const std::lock_guard lock(holdLock);
    if (Hold* hold = holdOfThisThread()) hold->saidAtAnInterrupt = false;
}

void HeldLines::sayAtAnInterrupt() noexcept {
    const std::lock_guard lock(holdLock);
    for (Hold* hold : holds) {
        try {
            if (hold->saidAtAnInterrupt) writeHeld(*hold);
        } catch (...) {
            // the interrupt's own line comes all the same
        }
        // the lines the checks log from now on stay held, as a run that ends here says none of them
        hold->lines.clear();
        hold->saidAtAnInterrupt = false;
    }
    holdsSaid = true;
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
            if (HeldLines::Hold* hold = holdOfThisThread()) {
                hold->lines.push_back(std::move(line));
                return;
            }
        } catch (const std::bad_alloc&) {
            const std::lock_guard lock(holdLock);
            if (HeldLines::Hold* hold = holdOfThisThread()) {
                ++hold->lost;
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
