/*
 * Checks how cron expressions of six fields (second, minute, hour, day of month, month, day of
 * week) and macros are parsed, and which time they give next. parse turns the text into a set of
 * allowed values for each field or throws; next looks for the first matching time strictly after
 * the given one and returns nothing when there is none. The tables use plain LocalDateTime values,
 * so they depend on neither clock nor zone; the last test goes through the system clock.
 */
#include "dictionaries/CronExpression.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using mirt::dictionaries::CronExpression;
using mirt::dictionaries::LocalDateTime;

TEST(CronExpression, NextFireTime) {
    // 10 March 2026 is a Tuesday, so MON gives the 16th and SUN or 7 the 15th. "13 * FRI" passes
    // over 13 January, a Tuesday, and stops at Friday, 13 February.
    const struct {
        const char* name;
        const char* cron;
        LocalDateTime after;
        LocalDateTime next;
    } cases[] = {
        {"daily default, same day", "0 0 21 * * *", {2026, 3, 10, 12, 30, 0}, {2026, 3, 10, 21, 0, 0}},
        {"daily default, exactly at fire time goes to next day",
         "0 0 21 * * *",
         {2026, 3, 10, 21, 0, 0},
         {2026, 3, 11, 21, 0, 0}},
        {"daily default, after fire time", "0 0 21 * * *", {2026, 3, 10, 21, 0, 1}, {2026, 3, 11, 21, 0, 0}},
        {"year end rolls over", "0 0 21 * * *", {2026, 12, 31, 22, 0, 0}, {2027, 1, 1, 21, 0, 0}},
        {"carry from 23:59:59", "* * * * * *", {2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0}},
        {"step of seconds", "*/15 * * * * *", {2026, 1, 1, 0, 0, 14}, {2026, 1, 1, 0, 0, 15}},
        {"list and range", "0 0 8-10,14 * * *", {2026, 1, 1, 10, 0, 0}, {2026, 1, 1, 14, 0, 0}},
        {"day of week by name", "0 30 9 * * MON", {2026, 3, 10, 0, 0, 0}, {2026, 3, 16, 9, 30, 0}},
        {"Sunday as 7", "0 0 0 * * 7", {2026, 3, 10, 0, 0, 0}, {2026, 3, 15, 0, 0, 0}},
        {"question mark for day of month", "0 0 12 ? * SUN", {2026, 3, 10, 0, 0, 0}, {2026, 3, 15, 12, 0, 0}},
        {"day of month and week must both match", "0 0 0 13 * FRI", {2026, 1, 1, 0, 0, 0}, {2026, 2, 13, 0, 0, 0}},
        {"29 February waits for a leap year", "0 0 0 29 2 *", {2026, 3, 1, 0, 0, 0}, {2028, 2, 29, 0, 0, 0}},
        {"macro @daily", "@daily", {2026, 3, 10, 12, 0, 0}, {2026, 3, 11, 0, 0, 0}},
        {"macro @weekly fires on Sunday", "@weekly", {2026, 3, 10, 12, 0, 0}, {2026, 3, 15, 0, 0, 0}},
        {"month by name, 31st skips short months", "0 0 0 31 JAN-DEC *", {2026, 4, 1, 0, 0, 0}, {2026, 5, 31, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto next = CronExpression::parse(c.cron).next(c.after);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(*next, c.next);
    }
}

TEST(CronExpression, ImpossibleDateNeverFires) {
    // Each field is valid by itself, so parse accepts the text; it is next that has to give up, as
    // no year has a 30 February.
    EXPECT_FALSE(CronExpression::parse("0 0 0 30 2 *").next(LocalDateTime{2026, 1, 1, 0, 0, 0}).has_value());
}

TEST(CronExpression, FieldsMatchTheirValues) {
    struct Case {
        const char* text;
        std::size_t seconds, minutes, hours, daysOfMonth, months, daysOfWeek;
    };
    const Case cases[] = {
        {"0 0 21 * * *", 1, 1, 1, 31, 12, 7},     {"*/15 0-10/5 9-17 1,15 JAN-MAR ?", 4, 3, 9, 2, 3, 7},
        {"0 0 0 * * SUN,7", 1, 1, 1, 31, 12, 1},  {"0 0 8 * * mon-fri", 1, 1, 1, 31, 12, 5},
        {"5/20 * * * * *", 3, 60, 24, 31, 12, 7}, {"0\t0  21 * * *", 1, 1, 1, 31, 12, 7},
        {"@hourly", 1, 1, 24, 31, 12, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto e = CronExpression::parse(c.text);
        EXPECT_EQ(e.seconds().count(), c.seconds);
        EXPECT_EQ(e.minutes().count(), c.minutes);
        EXPECT_EQ(e.hours().count(), c.hours);
        EXPECT_EQ(e.daysOfMonth().count(), c.daysOfMonth);
        EXPECT_EQ(e.months().count(), c.months);
        EXPECT_EQ(e.daysOfWeek().count(), c.daysOfWeek);
    }
}

TEST(CronExpression, MalformedExpressionsAreRejected) {
    // A question mark is refused in the second, minute and month fields, though both day fields
    // take it. A line feed does not separate fields, while the tab in the table above does.
    for (const char* bad : {"",
                            "0 0 21 * *",
                            "0 0 21 * * * *",
                            "60 0 21 * * *",
                            "0 0 24 * * *",
                            "0 0 0 0 * *",
                            "0 0 0 * 13 *",
                            "0 0 0 * * 8",
                            "a 0 0 * * *",
                            "*/0 0 0 * * *",
                            "0 0 5-3 * * *",
                            "? 0 0 * * *",
                            "0 ? 0 * * *",
                            "0 0 0 * ? *",
                            "0 0 0 L * *",
                            "@often",
                            "0 0 0 * * FUNDAY",
                            "0 0 0 JAN * *",
                            "a b c d e f",
                            "0 0 21 * * *,",
                            "0 0 21 * *\n*"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(CronExpression::parse(bad), std::invalid_argument);
    }
}

TEST(CronExpression, LocalTimeRoundTrip) {
    const auto now = std::chrono::system_clock::now();
    // Every second matches, so the answer is the next whole second: from 12:00:00.4 it is 0.6 s
    // away. The full second is reached only when now has no fraction, which is why the upper bound
    // is inclusive.
    auto next = CronExpression::parse("* * * * * *").next(now);
    ASSERT_TRUE(next.has_value());
    EXPECT_GT(*next, now);
    EXPECT_LE(*next - now, std::chrono::seconds(1));
}

}  // namespace
