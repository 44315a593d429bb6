#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::log {

enum class Level : unsigned char { TRACE, DEBUG, INFO, WARN, ERROR };

std::string_view levelName(Level level);

// One logging event as the backend receives it; the views live for the call only.
struct LogEvent {
    std::chrono::system_clock::time_point time;
    Level level;
    std::string_view loggerName;
    std::string_view message;
    const std::exception* cause;  // attached failure, may be null
    std::string_view threadName;
};

// What the logging configuration installs: level gating by logger name and the appenders.
class LogBackend {
public:
    virtual ~LogBackend() = default;
    virtual bool isEnabled(std::string_view loggerName, Level level) const = 0;
    virtual void append(const LogEvent& event) = 0;
    // What append would write of the event, made now but for its time: written, with the time it is
    // given, when the answer is called.
    using HeldLine = std::function<void(std::chrono::system_clock::time_point time)>;
    virtual HeldLine held(const LogEvent& event) = 0;
    // Says the lines lost for want of memory that no line has said yet, as a run ends.
    virtual void sayLinesLost() {}
    // Writes lines made already (by a process of the run's own, LineRelay), as a line is written:
    // `consoleLine` to the console, `fileLine` to the file, each where not empty.
    virtual void writeLines(std::string_view consoleLine, std::string_view fileLine) {
        (void)consoleLine;
        (void)fileLine;
    }
};

// Replaces the backend for every logger; safe while other threads log.
void installBackend(std::shared_ptr<LogBackend> backend);
std::shared_ptr<LogBackend> currentBackend();

// Lines lost for want of memory (a line that could not be made, or held), said by the next line
// written; takeLinesLost answers how many and starts the count anew.
void noteLinesLost(std::size_t count = 1) noexcept;
std::size_t takeLinesLost() noexcept;

// The program's own buffer for the text of a line whose making found no memory, one line at a time
// (held while one lives).
class SpareMessage {
public:
    static constexpr std::size_t kSize = 16384;

    SpareMessage();
    ~SpareMessage();
    SpareMessage(const SpareMessage&) = delete;
    SpareMessage& operator=(const SpareMessage&) = delete;

    char* data() const;
    std::size_t size() const { return kSize; }
};

// Name of the calling thread in log lines ("main" for the main thread unless set).
void setThreadName(std::string name);
std::string_view threadName();

// While one lives, the lines its thread logs carry the name given: that of the thread whose work
// it does.
class ThreadNameAs {
public:
    explicit ThreadNameAs(std::string_view name);
    ~ThreadNameAs();
    ThreadNameAs(const ThreadNameAs&) = delete;
    ThreadNameAs& operator=(const ThreadNameAs&) = delete;

private:
    // kept in place: setting a name back takes no memory
    char previous_[64];
    std::size_t previousSize_;
};

// A named logger; cheap to copy, usually a static of the class that logs.
class Logger {
public:
    explicit Logger(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isEnabled(Level level) const;
    void log(Level level, std::string_view message, const std::exception* cause = nullptr) const;

    template <class... Args>
    void trace(fmt::format_string<Args...> f, Args&&... args) const {
        emit(Level::TRACE, nullptr, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    void debug(fmt::format_string<Args...> f, Args&&... args) const {
        emit(Level::DEBUG, nullptr, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    void info(fmt::format_string<Args...> f, Args&&... args) const {
        emit(Level::INFO, nullptr, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    void warn(fmt::format_string<Args...> f, Args&&... args) const {
        emit(Level::WARN, nullptr, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    void error(fmt::format_string<Args...> f, Args&&... args) const {
        emit(Level::ERROR, nullptr, f, std::forward<Args>(args)...);
    }
    // With an attached failure: the console shows the message only, the file adds the cause.
    template <class... Args>
    void warn(const std::exception& cause, fmt::format_string<Args...> f, Args&&... args) const {
        emit(Level::WARN, &cause, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    void error(const std::exception& cause, fmt::format_string<Args...> f, Args&&... args) const {
        emit(Level::ERROR, &cause, f, std::forward<Args>(args)...);
    }

private:
    // A line whose text finds no memory is made in the spare buffer (cut at its size); one that
    // cannot be written at all is counted as lost (noteLinesLost): a line never fails its caller for
    // want of memory.
    template <class... Args>
    void emit(Level level, const std::exception* cause, fmt::format_string<Args...> f, Args&&... args) const {
        if (!isEnabled(level)) return;
        const auto arguments = fmt::make_format_args(args...);
        std::string message;
        try {
            message = fmt::vformat(fmt::string_view(f), arguments);
        } catch (const std::bad_alloc&) {
            const SpareMessage spare;
            const auto made = fmt::vformat_to_n(spare.data(), spare.size(), fmt::string_view(f), arguments);
            log(level, std::string_view(spare.data(), std::min(made.size, spare.size())), cause);
            return;
        }
        log(level, message, cause);
    }

    std::string name_;
};

// While one lives, the lines logged on any thread (but one that lets its lines through, or took an
// earlier hold) are made at once, as they would be written then, and kept instead of written: release()
// writes them in the order they came and ends the hold; a hold that ends otherwise drops them. Several
// may be under way, one after another: a line goes to the latest, unless its thread took another
// (Taken). A line released carries the later of its own time and that of the line written before it, so
// that the times of the log never go back.
class HeldLines {
public:
    // What an interrupt does with them: drops them (those of a check ahead, which will not end), or
    // says them (those of a check whose lines would be said by then without the hold), unless the
    // check wanted memory meanwhile.
    enum class AtAnInterrupt { DROPPED, SAID };
    // the lines of one, and what an interrupt does with them
    struct Hold;

    explicit HeldLines(AtAnInterrupt atAnInterrupt = AtAnInterrupt::DROPPED);
    ~HeldLines();
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;

    void release();
    // From now on said at an interrupt, or dropped there.
    void sayAtAnInterrupt(bool said) noexcept;

    // While one lives, the lines its thread logs go to the hold it took, whatever holds came after.
    class Taken {
    public:
        explicit Taken(HeldLines& held);
        ~Taken();
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

    private:
        Hold* previous_;
    };

    // The hold this thread's lines go to is dropped at an interrupt: its check wanted memory.
    static void wantedMemory() noexcept;
    // Of the interrupt's handler: each hold under way said, in turn, where it is said at an interrupt,
    // the others dropped; the lines held from then on are written by no release.
    static void sayAtAnInterrupt() noexcept;

private:
    std::unique_ptr<Hold> hold_;
};

// While one lives, the lines its thread logs are written at once, whatever is held.
class LinesThrough {
public:
    LinesThrough();
    ~LinesThrough();
    LinesThrough(const LinesThrough&) = delete;
    LinesThrough& operator=(const LinesThrough&) = delete;
};

// Test aid: while alive, every event of every level is recorded (and still passed on
// to the backend that was installed before, where that backend enables it).
class ScopedLogCapture {
public:
    struct Event {
        Level level;
        std::string loggerName;
        std::string message;
        std::string cause;                           // what() of the attached failure, empty when none
        std::chrono::system_clock::time_point time;  // the line's, as it is written
    };

    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<Event> events() const;
    // Messages only, in order, optionally only those of one level.
    std::vector<std::string> messages() const;
    std::vector<std::string> messages(Level level) const;

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    std::shared_ptr<LogBackend> previous_;
};

}  // namespace mirt::log
