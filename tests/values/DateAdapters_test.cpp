/*
 * Pins down how four adapters turn text into dates and times and back, including the exact
 * messages of their failures. Most tests walk a table, naming the row with SCOPED_TRACE, and
 * compare unmarshal with an expected value, or with no value for blank text. Failures go through
 * failure(), which turns the exception into its message so that it can be compared as text. The
 * adapters differ in whether they trim, keep an offset or drop it, so a rule seen in one must not
 * be assumed for another.
 */
#include "values/DateTimeParseException.h"
#include "values/LocalDateAdapter.h"
#include "values/LocalDateTimeAdapter.h"
#include "values/OffsetDateTimeAdapter.h"
#include "values/OffsetDateTimeDateAdapter.h"
#include "support/FailureMessage.h"

#include <gtest/gtest.h>

namespace {

using mirt::values::DateTimeParseException;
using mirt::values::LocalDate;
using mirt::values::LocalDateTime;
using mirt::values::LocalTime;
using mirt::values::makeDate;
using mirt::values::OffsetDateTime;

// Seconds in an hour, as offsets are given in seconds: 3 * H is +03:00.
constexpr int H = 3600;

// Builds the expected values. The casts are needed because braces forbid the narrowing from int to
// int8_t.
LocalDateTime at(LocalDate date, int h, int m, int s = 0, int nano = 0) {
    return LocalDateTime{
        date, LocalTime{static_cast<std::int8_t>(h), static_cast<std::int8_t>(m), static_cast<std::int8_t>(s), nano}};
}

// Runs f and returns the message of its parse failure ("" when it did not fail).
template <class F>
std::string failure(F f) {
    return mirt::testing::failureMessage<DateTimeParseException>(f);
}

TEST(LocalDateAdapter, Reads) {
    using mirt::values::LocalDateAdapter;
    struct Row {
        const char* name;
        // Optional, because an absent text is another input than an empty one, though both give no
        // date.
        std::optional<std::string_view> text;
        std::optional<LocalDate> expected;
    };
    // An offset is read and then dropped without moving the day. A day up to 31 that the month
    // lacks is moved back to the last day of the month: 2023-02-29 gives the 28th, 2024-02-30 the
    // 29th and 2024-04-31 the 30th. A day of 32 is a failure instead, as the next test shows.
    const Row rows[] = {
        {"blanks around", " 2023-01-15 ", makeDate(2023, 1, 15)},
        {"control characters around", "\t2023-01-15\r\n", makeDate(2023, 1, 15)},
        {"empty", "", std::nullopt},
        {"three blanks", "   ", std::nullopt},
        {"absent", std::nullopt, std::nullopt},
        {"zulu", "2023-01-15Z", makeDate(2023, 1, 15)},
        {"moscow offset", "2023-01-15+03:00", makeDate(2023, 1, 15)},
        {"west of moscow", "2023-01-15-05:00", makeDate(2023, 1, 15)},
        // A date with an offset east of Moscow keeps the day written.
        {"east of moscow", "2023-01-15+05:00", makeDate(2023, 1, 15)},
        {"moscow offset of 2012", "2012-06-01+04:00", makeDate(2012, 6, 1)},
        {"east of moscow 2012", "2012-06-01+05:00", makeDate(2012, 6, 1)},
        {"day past month end, common year", "2023-02-29", makeDate(2023, 2, 28)},
        {"day past month end, leap year", "2024-02-30", makeDate(2024, 2, 29)},
        {"april 31", "2024-04-31", makeDate(2024, 4, 30)},
        {"five-digit year as the schema writes it", "10000-01-01", makeDate(10000, 1, 1)},
        {"five-digit year with plus", "+10000-01-01", makeDate(10000, 1, 1)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(LocalDateAdapter::unmarshal(r.text), r.expected);
    }
}

TEST(LocalDateAdapter, Failures) {
    using mirt::values::LocalDateAdapter;
    struct Row {
        const char* text;
        const char* message;
    };
    // "At index" marks the place where the text stops matching: in "2023-1-5" that is 5, where a
    // month of two digits should start. "Unparsed text" means that a whole date was read and
    // something is left, hence index 10, the length of 2023-01-15. So "+5:00", with one digit for
    // the hour, is not taken for an offset and is left over, while "+19:00" has the right shape
    // and fails on its range.
    const Row rows[] = {
        {"2023-13-01",
         "Text '2023-13-01' could not be parsed: Invalid value for MonthOfYear (valid values 1 - 12): 13"},
        {"2023-01-32",
         "Text '2023-01-32' could not be parsed: Invalid value for DayOfMonth (valid values 1 - 28/31): 32"},
        {"0000-01-01",
         "Text '0000-01-01' could not be parsed: Invalid value for YearOfEra (valid values 1 - 32767): 0"},
        {"15.01.2023", "Text '15.01.2023' could not be parsed at index 0"},
        {"2023-1-5", "Text '2023-1-5' could not be parsed at index 5"},
        {" 2023-1-5", "Text '2023-1-5' could not be parsed at index 5"},  // the trimmed text
        {"2023-01-15T00:00:00", "Text '2023-01-15T00:00:00' could not be parsed, unparsed text found at index 10"},
        {"2023-01-15+5:00", "Text '2023-01-15+5:00' could not be parsed, unparsed text found at index 10"},
        {"2023-01-15+19:00",
         "Text '2023-01-15+19:00' could not be parsed: Zone offset not in valid range: -18:00 to +18:00"},
        {"+2023-01-15", "Text '+2023-01-15' could not be parsed at index 0"},
        {"2023-01-15ж", "Text '2023-01-15ж' could not be parsed, unparsed text found at index 10"},
        {"ж2023", "Text 'ж2023' could not be parsed at index 0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(failure([&] { LocalDateAdapter::unmarshal(r.text); }), r.message);
    }
    // This text has 80 characters. The message quotes the first 64 and adds three dots, so a long
    // input cannot swell it.
    std::string longText = "2023-01-15" + std::string(70, 'x');
    EXPECT_EQ(failure([&] { LocalDateAdapter::unmarshal(longText); }),
              "Text '" + longText.substr(0, 64) + "...' could not be parsed, unparsed text found at index 10");
}

TEST(LocalDateAdapter, Writes) {
    using mirt::values::LocalDateAdapter;
    EXPECT_EQ(LocalDateAdapter::marshal(makeDate(2023, 1, 5)), "2023-01-05");
    // A year of five digits is written with a plus, a form that the reader takes as well as the
    // one without it.
    EXPECT_EQ(LocalDateAdapter::marshal(makeDate(10000, 1, 1)), "+10000-01-01");
    EXPECT_EQ(LocalDateAdapter::marshal(std::nullopt), std::nullopt);
}

TEST(OffsetDateTimeAdapter, Reads) {
    using mirt::values::OffsetDateTimeAdapter;
    // The first of March, so that 24:00 on 28 February 2023 has to cross the end of the month to
    // reach it.
    const auto day = makeDate(2023, 3, 1);
    struct Row {
        const char* name;
        std::optional<std::string_view> text;
        std::optional<OffsetDateTime> expected;
    };
    // A time without an offset gets Moscow's for its day: +03:00 in 2023, +04:00 in the summer of
    // 2010 and in January 2013. The offset is the one at midnight: on 2010-03-28 the clocks went
    // forward at 02:00, so 10:00 was already in +04:00, yet the row expects 3 * H. A written
    // offset is kept and the time is not converted.
    const Row rows[] = {
        {"moscow offset of the day", "2023-03-01T10:15:30", OffsetDateTime{at(day, 10, 15, 30), 3 * H}},
        {"blanks around", "  2023-03-01T10:15:30 ", OffsetDateTime{at(day, 10, 15, 30), 3 * H}},
        {"own offset unconverted", "2023-03-01T10:15:30.5+05:00",
         OffsetDateTime{at(day, 10, 15, 30, 500'000'000), 5 * H}},
        {"zulu", "2023-03-01T10:15:30Z", OffsetDateTime{at(day, 10, 15, 30), 0}},
        {"lone point", "2023-03-01T10:15:30.", OffsetDateTime{at(day, 10, 15, 30), 3 * H}},
        {"nine digits", "2023-03-01T10:15:30.123456789Z", OffsetDateTime{at(day, 10, 15, 30, 123456789), 0}},
        // The schema allows any number of fraction digits; past nanoseconds they are dropped.
        {"ten digits", "2023-03-01T10:15:30.1234567891Z", OffsetDateTime{at(day, 10, 15, 30, 123456789), 0}},
        {"summer time 2010", "2010-07-01T10:00:00", OffsetDateTime{at(makeDate(2010, 7, 1), 10, 0), 4 * H}},
        {"offset at midnight of change day", "2010-03-28T10:00:00",
         OffsetDateTime{at(makeDate(2010, 3, 28), 10, 0), 3 * H}},
        {"permanent +04 of 2013", "2013-01-15T10:00:00", OffsetDateTime{at(makeDate(2013, 1, 15), 10, 0), 4 * H}},
        {"24:00 is next midnight", "2023-02-28T24:00:00", OffsetDateTime{at(day, 0, 0), 3 * H}},
        {"blanks", "   ", std::nullopt},
        {"unicode line separator", "\u2028", std::nullopt},
        {"absent", std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(OffsetDateTimeAdapter::unmarshal(r.text), r.expected);
    }
}

TEST(OffsetDateTimeAdapter, FailuresAndWriting) {
    using mirt::values::OffsetDateTimeAdapter;
    struct Row {
        const char* text;
        const char* message;
    };
    // Seconds are required, so "2023-03-01T10:15" fails at 16, its very end. An offset needs its
    // colon, so "+0300" is left over after the 19 characters of the time. Hour 24 passes only as
    // 24:00:00; one second more and it is out of range. A no-break space in front is not trimmed.
    const Row rows[] = {
        {"2023-03-01T10:15", "Text '2023-03-01T10:15' could not be parsed at index 16"},
        {"2023-03-01T10:15:30+0300",
         "Text '2023-03-01T10:15:30+0300' could not be parsed, unparsed text found at index 19"},
        {"2023-03-01T10:60:00",
         "Text '2023-03-01T10:60:00' could not be parsed: Invalid value for MinuteOfHour (valid values 0 - 59): 60"},
        {"2023-03-01T24:00:01",
         "Text '2023-03-01T24:00:01' could not be parsed: Invalid value for HourOfDay (valid values 0 - 23): 24"},
        {"\u00a02023-03-01T10:15:30", "Text '\u00a02023-03-01T10:15:30' could not be parsed at index 0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(failure([&] { OffsetDateTimeAdapter::unmarshal(r.text); }), r.message);
    }
    const auto day = makeDate(2023, 3, 1);
    // Writing gives three digits of the fraction: 123456789 nanoseconds become .123 and none
    // become .000. An offset of zero is written as Z.
    EXPECT_EQ(OffsetDateTimeAdapter::marshal(OffsetDateTime{at(day, 10, 15, 30, 123456789), 3 * H}),
              "2023-03-01T10:15:30.123+03:00");
    EXPECT_EQ(OffsetDateTimeAdapter::marshal(OffsetDateTime{at(day, 7, 15, 30), 0}), "2023-03-01T07:15:30.000Z");
    EXPECT_EQ(OffsetDateTimeAdapter::marshal(std::nullopt), std::nullopt);
}

TEST(LocalDateTimeAdapter, ReadsAndWrites) {
    using mirt::values::LocalDateTimeAdapter;
    const auto day = makeDate(2023, 1, 15);
    EXPECT_EQ(LocalDateTimeAdapter::unmarshal("2023-01-15T10:30:00"), at(day, 10, 30));
    // The offset is read and dropped, and the hour stays as written.
    EXPECT_EQ(LocalDateTimeAdapter::unmarshal("2023-01-15T10:30:00+05:00"), at(day, 10, 30));
    EXPECT_EQ(LocalDateTimeAdapter::unmarshal("2023-01-15T10:30:00.123+05:00"), at(day, 10, 30, 0, 123'000'000));
    EXPECT_EQ(LocalDateTimeAdapter::unmarshal(" \t"), std::nullopt);
    // The fraction is not read here, where no offset follows it, and so it is left over from index
    // 19.
    EXPECT_EQ(failure([] { LocalDateTimeAdapter::unmarshal("2023-01-15T10:30:00.5"); }),
              "Text '2023-01-15T10:30:00.5' could not be parsed, unparsed text found at index 19");
    // A text of blanks alone gives no value, but blanks around a time are not trimmed, and index 0
    // is the blank itself.
    EXPECT_EQ(failure([] { LocalDateTimeAdapter::unmarshal(" 2023-01-15T10:30:00"); }),
              "Text ' 2023-01-15T10:30:00' could not be parsed at index 0");
    EXPECT_EQ(LocalDateTimeAdapter::marshal(at(day, 10, 30)), "2023-01-15T10:30:00.000");
}

TEST(OffsetDateTimeDateAdapter, ReadsAndWrites) {
    using mirt::values::OffsetDateTimeDateAdapter;
    const auto day = makeDate(2023, 1, 15);
    // A date alone becomes midnight of that day, in Moscow's offset when the text has none and in
    // its own when it has one.
    EXPECT_EQ(OffsetDateTimeDateAdapter::unmarshal("2023-01-15"), (OffsetDateTime{at(day, 0, 0), 3 * H}));
    EXPECT_EQ(OffsetDateTimeDateAdapter::unmarshal("2023-01-15+05:00"), (OffsetDateTime{at(day, 0, 0), 5 * H}));
    // The ideographic space counts as blank, so the text holds no date and is no failure.
    EXPECT_EQ(OffsetDateTimeDateAdapter::unmarshal("\u3000"), std::nullopt);
    EXPECT_EQ(failure([] { OffsetDateTimeDateAdapter::unmarshal(" 2023-01-15"); }),
              "Text ' 2023-01-15' could not be parsed at index 0");
    // Writing moves the moment to Moscow time before it takes the day. Midnight of the 15th at
    // +05:00 is 22:00 on the 14th at +03:00, and 23:30 on the 15th at offset zero is 02:30 on the
    // 16th.
    EXPECT_EQ(OffsetDateTimeDateAdapter::marshal(OffsetDateTime{at(day, 0, 0), 5 * H}), "2023-01-14");
    EXPECT_EQ(OffsetDateTimeDateAdapter::marshal(OffsetDateTime{at(day, 23, 30), 0}), "2023-01-16");
}

}  // namespace
