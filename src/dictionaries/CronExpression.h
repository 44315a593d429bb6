#pragma once

#include <bitset>
#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace mirt::dictionaries {

// A wall-clock date and time without zone.
struct LocalDateTime {
    int year = 1970;
    unsigned month = 1;  // 1..12
    unsigned day = 1;    // 1..31
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

// Six-field schedule "second minute hour day-of-month month day-of-week", the fields parted by
// spaces or tabs: each field "*", "?" (day fields), a value, a range "a-b", a step "*/n", "a/n"
// or "a-b/n", or a list of these; months JAN-DEC and days SUN-SAT by name too (in any case), day
// of week 0 or 7 for Sunday.
// A time matches when every field matches (day of month and day of week both).
// The macros @yearly, @annually, @monthly, @weekly, @daily, @midnight and @hourly stand
// for their six-field forms.
class CronExpression {
public:
    // Throws std::invalid_argument for a malformed expression.
    static CronExpression parse(std::string_view text);

    // The first matching time strictly after `after`; absent when none exists (as "0 0 0 30 2 *").
    std::optional<LocalDateTime> next(const LocalDateTime& after) const;

    // The same in the machine's local time zone.
    std::optional<std::chrono::system_clock::time_point> next(std::chrono::system_clock::time_point after) const;

    const std::string& text() const { return text_; }

    // The values each field matches.
    const std::bitset<60>& seconds() const { return seconds_; }
    const std::bitset<60>& minutes() const { return minutes_; }
    const std::bitset<24>& hours() const { return hours_; }
    const std::bitset<32>& daysOfMonth() const { return days_; }  // 1..31
    const std::bitset<13>& months() const { return months_; }     // 1..12
    const std::bitset<7>& daysOfWeek() const { return weekdays_; }

private:
    bool matchesDate(int year, unsigned month, unsigned day) const;

    std::string text_;
    std::bitset<60> seconds_;
    std::bitset<60> minutes_;
    std::bitset<24> hours_;
    std::bitset<32> days_;
    std::bitset<13> months_;
    std::bitset<7> weekdays_;  // 0 = Sunday
};

}  // namespace mirt::dictionaries
