#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace mirt::config {

// A six-field schedule "second minute hour day-of-month month day-of-week", each field "*",
// "?", a number or name (JAN..DEC, SUN..SAT), a range "a-b", a step "x/n" or a list of these
// separated by ","; day of week 0 or 7 is Sunday. Also the macros @yearly, @annually,
// @monthly, @weekly, @daily, @midnight and @hourly.
struct ScheduleExpression {
    std::string text;
    std::bitset<60> seconds;
    std::bitset<60> minutes;
    std::bitset<24> hours;
    std::bitset<32> daysOfMonth;  // 1..31
    std::bitset<13> months;       // 1..12
    std::bitset<7> daysOfWeek;    // 0 = Sunday .. 6 = Saturday

    // Throws SettingsError naming the expression when it does not parse.
    static ScheduleExpression parse(std::string_view text);
};

}  // namespace mirt::config
