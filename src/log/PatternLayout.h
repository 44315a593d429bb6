#pragma once

#include "log/Logger.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirt::log {

// Formats events by a pattern: %d{...} (yyyy MM dd HH mm ss SSS, local time), %level and
// %-5level, %thread, %logger{N}, %X{key} (always empty), %message / %msg, %n, %nopex
// (no cause lines: the reasons of the cause follow the message on its line) and %rEx (the
// chain of causes, root cause first).
class PatternLayout {
public:
    explicit PatternLayout(std::string_view pattern);

    std::string format(const LogEvent& event) const;

    // An event's line made but for its dates, which are written when the line is: `text` with the
    // date of each of `dates` to go at its offset.
    struct StampedLine;
    struct Line {
        std::string text;
        std::vector<std::pair<std::size_t, std::string_view>> dates;  // offset in text, date format
        // The line with the dates of `time`, its text converted by `convert` as a sink takes it (the
        // dates, ASCII, are written as they are).
        StampedLine stamped(std::chrono::system_clock::time_point time,
                            const std::function<std::string(std::string_view)>& convert) const;
    };
    // A line made with the dates of one time, which those of another may replace in place: written
    // later, it needs no memory.
    struct StampedLine {
        struct Date {
            std::size_t offset;  // in text
            std::size_t width;
            std::string_view format;
        };
        std::string text;
        std::vector<Date> dates;
        // The dates of `time` in place of those there; false, and the text as it was, where one of
        // them takes another width (a year past 9999).
        bool restamp(std::chrono::system_clock::time_point time);
    };
    Line formatLine(const LogEvent& event) const;

    // The event's line made in `out` (cleared) within its capacity, a longer one cut before a
    // character, taking no memory: for a line whose own making found none. `reasons` (spareReasons)
    // stand for the failure's, after the message or on the line after it.
    void formatSpare(std::string& out, const LogEvent& event, std::string_view reasons) const noexcept;
    // Whether a line shows its failure's chain of causes below it (%rEx), which formatSpare does not.
    bool showsCauses() const;

    static constexpr std::string_view lineSeparator() {
#ifdef _WIN32
        return "\r\n";
#else
        return "\n";
#endif
    }

private:
    enum class Kind { LITERAL, DATE, LEVEL, THREAD, LOGGER, MDC, MESSAGE, NEWLINE, CAUSE };
    struct Token {
        Kind kind;
        std::string text;  // literal text or date format
        int width = 0;     // negative: pad on the right
        std::size_t loggerLength = 0;
    };

    // The line of the event; where `dates` is given, the dates are left for Line::stamped.
    void formatTo(std::string& out, const LogEvent& event,
                  std::vector<std::pair<std::size_t, std::string_view>>* dates) const;

    std::vector<Token> tokens_;
    bool reasonsAfterMessage_ = false;
};

// The causes of a failure, root cause first, one line each ("type: message"); a line break in a
// message is escaped (mirt::values::escapeControlCharacters), as in describeReasons. A cause is a
// nested failure or one a failure holds (mirt::values::HeldCause).
std::string describeCauseChain(const std::exception& cause, std::string_view lineSeparator);

// A failure and the reasons under it on one line, outermost first, joined by ": ": each level's
// message (unless an outer one already quotes it) and the reason an input-output failure carries;
// the levels are nested failures and those a failure holds (mirt::values::HeldCause). An
// input-output failure (mirt::platform::IoException) quotes none of the reasons under it: a
// text quotes them only with the failure's message before them, whatever its file's name ends with.
std::string describeReasons(const std::exception& failure);

// A log line's message followed by ": " and the reasons of the failure attached to it
// (describeReasons), but for those the message already quotes: a message that ends with its
// failure's text does not show it twice.
std::string messageWithReasons(std::string_view message, const std::exception& failure);

// The reasons of a failure in `out` (cleared) within its capacity, taking no memory, for a line
// whose own making found none: each level's message (a failed allocation says the want of memory)
// but for one that `message` or an outer one ends with, joined by ": ", down to an input-output
// failure and its reason.
void spareReasons(std::string& out, std::string_view message, const std::exception& failure) noexcept;

}  // namespace mirt::log
