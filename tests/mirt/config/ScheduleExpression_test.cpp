/*
 * Checks how schedule texts of six fields, or a short name such as @hourly, become sets of allowed
 * values, and that malformed texts raise SettingsError.
 */
#include "mirt/config/ScheduleExpression.h"

#include "mirt/config/Placeholders.h"

#include <gtest/gtest.h>

namespace {

using mirt::config::ScheduleExpression;

TEST(ScheduleExpression, ParsesFields) {
    struct Case {
        const char* text;
        // How many values each field allows, in the order of the text; which values they are is
        // not compared.
        std::size_t seconds, minutes, hours, daysOfMonth, months, daysOfWeek;
    };
    const Case cases[] = {
        {"0 0 21 * * *", 1, 1, 1, 31, 12, 7},
        {"*/15 0-10/5 9-17 1,15 JAN-MAR ?", 4, 3, 9, 2, 3, 7},
        {"0 0 0 * * SUN,7", 1, 1, 1, 31, 12, 1},
        {"0 0 8 * * mon-fri", 1, 1, 1, 31, 12, 5},
        {"5/20 * * * * *", 3, 60, 24, 31, 12, 7},
        {"@hourly", 1, 1, 24, 31, 12, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto e = ScheduleExpression::parse(c.text);
        EXPECT_EQ(e.seconds.count(), c.seconds);
        EXPECT_EQ(e.minutes.count(), c.minutes);
        EXPECT_EQ(e.hours.count(), c.hours);
        EXPECT_EQ(e.daysOfMonth.count(), c.daysOfMonth);
        EXPECT_EQ(e.months.count(), c.months);
        EXPECT_EQ(e.daysOfWeek.count(), c.daysOfWeek);
    }
}

TEST(ScheduleExpression, RejectsWhatDoesNotParse) {
    // Covers wrong field counts, values just outside a range, an unknown day name, a reversed
    // range, a zero step and a trailing comma.
    for (const char* text : {"", "0 0 21 * *", "0 0 21 * * * *", "60 0 0 * * *", "0 0 24 * * *", "0 0 0 0 * *",
                             "0 0 0 * 13 *", "0 0 0 * * 8", "0 0 0 * * FUNDAY", "0 0 5-1 * * *", "*/0 * * * * *",
                             "a b c d e f", "0 0 21 * * *,"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ScheduleExpression::parse(text), mirt::config::SettingsError);
    }
}

}  // namespace
