/*
 * Checks that the adapter writes an instant as text at offset +03:00 with exactly three fraction
 * digits, whatever offset the input has. A table drives one parameterised test, and an absent
 * value gets a test of its own.
 */
#include "protocol/records/OffsetDateTimeAdapter.h"

#include "protocol/TestDateTimes.h"

#include <gtest/gtest.h>

namespace {

using mirt::protocol::records::OffsetDateTimeAdapter;

struct DateTimeCase {
    const char* name;
    // Listed as year, month, day, hour, minute, second, nanoseconds and offset in minutes, so 180
    // is +03:00 and -300 is -05:00.
    upp::test::DateTimeParts value;
    const char* expected;
};

class OffsetDateTimeAdapterTest : public testing::TestWithParam<DateTimeCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const DateTimeCase& c, std::ostream* os) { *os << c.name; }

TEST_P(OffsetDateTimeAdapterTest, WritesInstantAtPlusThree) {
    EXPECT_EQ(OffsetDateTimeAdapter::marshal(upp::test::dateTime(GetParam().value)), GetParam().expected);
}

// Finer digits are cut, not rounded: 999'999'999 ns gives .999. In that row 01:00 at +10:00 is
// 15:00 UTC the day before, hence 18:00 on 31 December.
const DateTimeCase kCases[] = {
    {"UtcMovedThreeHours", {2024, 1, 15, 7, 20, 30, 500'000'000, 0}, "2024-01-15T10:20:30.500+03:00"},
    {"ZeroFractionAsThreeZeros", {2024, 3, 1, 9, 15, 30, 0, 0}, "2024-03-01T12:15:30.000+03:00"},
    {"DayAndYearRollOverFinerDigitsDropped",
     {2024, 12, 31, 22, 30, 0, 123'456'789, 0},
     "2025-01-01T01:30:00.123+03:00"},
    {"NewYearRollOver", {2024, 12, 31, 21, 30, 0, 0, 0}, "2025-01-01T00:30:00.000+03:00"},
    {"LeapDayRollOver", {2024, 2, 28, 23, 0, 0, 0, 0}, "2024-02-29T02:00:00.000+03:00"},
    {"AlreadyAtPlusThreeUnchanged", {2025, 3, 5, 14, 7, 9, 123'456'000, 180}, "2025-03-05T14:07:09.123+03:00"},
    {"NegativeOffsetRollsForward", {2025, 6, 30, 22, 0, 0, 0, -300}, "2025-07-01T06:00:00.000+03:00"},
    {"EasternOffsetRollsBack", {2025, 1, 1, 1, 0, 0, 999'999'999, 600}, "2024-12-31T18:00:00.999+03:00"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OffsetDateTimeAdapterTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OffsetDateTimeAdapter, AbsentGivesNoText) { EXPECT_FALSE(OffsetDateTimeAdapter::marshal(std::nullopt)); }

}  // namespace
