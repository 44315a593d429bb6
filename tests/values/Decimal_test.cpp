/*
 * Checks the decimal number type mostly through tables of cases: a text is parsed, one operation
 * applied, and the printed result compared with the expected text, so that a wrong digit and a
 * wrong scale both show. The scale, the count of digits after the point, is part of a value here,
 * and many rows differ in nothing else. Other rows cross the limits of a signed 64-bit integer in
 * both directions, where the result must stay exact. One test runs the arithmetic on several
 * threads at once.
 */
#include "values/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using mirt::values::Decimal;
using mirt::values::RoundingMode;

// Throws std::invalid_argument when the text is no number, so a mistyped operand fails its test
// rather than passing as some value.
Decimal d(std::string_view text) { return Decimal::parse(text); }

TEST(Decimal, ParseKeepsScaleAndText) {
    struct Row {
        const char* text;
        const char* canonical;
        int scale;
    };
    // Zero loses its sign but keeps its scale, while -0.05 keeps both. 0.0000001 is 1 at scale 7
    // and prints with an exponent. The last two rows are the least signed 64-bit integer and the
    // first one past the greatest.
    const Row rows[] = {
        {"1500", "1500", 0},
        {"1500.00", "1500.00", 2},
        {"-0.00", "0.00", 2},
        {"+12.5", "12.5", 1},
        {"5.", "5", 0},
        {".5", "0.5", 1},
        {"-0.05", "-0.05", 2},
        {"000123.450", "123.450", 3},
        {"0.0000001", "1E-7", 7},
        {"1234567890123456789012345678901234567890.12", "1234567890123456789012345678901234567890.12", 2},
        {"-9223372036854775808", "-9223372036854775808", 0},
        {"9223372036854775808", "9223372036854775808", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        Decimal v = d(r.text);
        EXPECT_EQ(v.toString(), r.canonical);
        EXPECT_EQ(v.scale(), r.scale);
    }
    EXPECT_EQ(d("-0.00").signum(), 0);
}

TEST(Decimal, ParseRejects) {
    // An exponent is refused here, though parseScientific reads one; spaces and group separators
    // are refused at any place.
    for (const char* text : {"", "-", "+", ".", "1,5", " 1.5", "1.5 ", "1 000.00", "1e2", "1.2.3", "--1", "0x10"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(d(text), std::invalid_argument);
        EXPECT_FALSE(Decimal::tryParse(text).has_value());
    }
}

// A text of the longest length a number may have is read; one character more is no number, however
// it is read, and costs no more than a look at its length (its digits, read, would cost their
// square: 40,000,000 of them some minutes).
TEST(Decimal, ReadsNoTextLongerThanItsBound) {
    // The sign, the 1 and the ".5" take four characters, so the zeros fill the rest of the bound
    // exactly.
    const std::string longest = "-1" + std::string(Decimal::kMaxText - 4, '0') + ".5";
    ASSERT_EQ(longest.size(), Decimal::kMaxText);
    EXPECT_EQ(d(longest).scale(), 1);
    EXPECT_TRUE(Decimal::tryParse(longest).has_value());
    EXPECT_EQ(Decimal::parseScientific(longest).scale(), 1);
    // Both texts are well formed apart from their length, so length alone must refuse them.
    for (const std::string& text : {longest + "0", std::string(40'000'000, '1')}) {
        // The trace holds the size, since the text itself would put 40,000,000 characters into a
        // failure message.
        SCOPED_TRACE(text.size());
        EXPECT_THROW(d(text), std::invalid_argument);
        EXPECT_FALSE(Decimal::tryParse(text).has_value());
        EXPECT_THROW(Decimal::parseScientific(text), std::invalid_argument);
    }
}

TEST(Decimal, ScientificForm) {
    struct Row {
        const char* text;
        const char* canonical;
        int scale;
    };
    // The scale is the digits after the point less the exponent: -1.5e-3 gives 1 + 3 = 4, and 12E1
    // gives 0 - 1 = -1, kept as 12 tens and printed 1.2E+2.
    const Row rows[] = {
        {"1E+2", "1E+2", -2},
        {"1.50", "1.50", 2},
        {"-1.5e-3", "-0.0015", 4},
        {"12E1", "1.2E+2", -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        Decimal v = Decimal::parseScientific(r.text);
        EXPECT_EQ(v.toString(), r.canonical);
        EXPECT_EQ(v.scale(), r.scale);
    }
    // The plain form writes out the zeros that a negative scale stands for.
    EXPECT_EQ(Decimal::parseScientific("1E+2").toPlainString(), "100");
    for (const char* bad : {"1E", "E5", "1e+", "1.5 "})
        EXPECT_THROW(Decimal::parseScientific(bad), std::invalid_argument) << bad;
}

TEST(Decimal, EqualityByScaleComparisonByValue) {
    struct Row {
        const char* a;
        const char* b;
        bool equal;
        int compare;
    };
    // Equality needs the same scale, so 1.5 and 1.50 are unequal although compareTo gives 0. Code
    // that asks whether two amounts are worth the same must use compareTo.
    const Row rows[] = {
        {"1.5", "1.50", false, 0},
        {"1500", "1500.00", false, 0},
        {"1.50", "1.50", true, 0},
        {"-0.01", "0", false, -1},
        {"2", "1.999999999999999999999", false, 1},
        {"99999999999999999999.99", "99999999999999999999.990", false, 0},
        {"-99999999999999999999", "1", false, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.a) + " vs " + r.b);
        EXPECT_EQ(d(r.a) == d(r.b), r.equal);
        EXPECT_EQ(d(r.a).compareTo(d(r.b)), r.compare);
        // Swapping the operands must flip the sign, and the results are exactly -1, 0 or 1.
        EXPECT_EQ(d(r.b).compareTo(d(r.a)), -r.compare);
    }
    // The hash takes in the scale, in step with equality: equal values must hash alike, as the
    // next line checks.
    EXPECT_NE(d("100.5").hashCode(), d("100.50").hashCode());
    EXPECT_EQ(d("100.50").hashCode(), d("100.50").hashCode());
    EXPECT_TRUE(d("1.5") < d("1.51"));
}

// Scales more than 64 apart need powers of ten beyond the built-in table, made on several threads at once.
TEST(Decimal, ScalesFarApartOnSeveralThreads) {
    const std::string tiny = "0." + std::string(69, '0') + "1";  // 1e-70
    std::vector<std::thread> threads;
    // Each thread writes its own element and the vector is never resized, so the counters need no
    // lock.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const Decimal sum = d("1") + d(tiny.c_str());
                // The sum brings 1 to scale 70 and the second comparison brings it to scale 80,
                // both past the table's 64.
                if (sum.compareTo(d("1")) != 1 || d("1").compareTo(d(("1." + std::string(80, '0')).c_str())) != 0 ||
                    sum.scale() != 70)
                    ++wrong[t];
            }
        });
    // The counts may be read only after every thread has been joined.
    for (auto& t : threads) t.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(Decimal, Arithmetic) {
    struct Row {
        const char* name;
        // Computed while the array is built, before any trace is set, so an exception from an
        // operand ends the test without naming its row.
        Decimal result;
        const char* expected;
    };
    // Sums and differences take the larger scale, even for a zero result: 1.10 - 1.1 is 0.00.
    // Products add the scales: 15 * 225 = 3375 at scale 1 + 2 gives 3.375.
    const Row rows[] = {
        {"add takes larger scale", d("1.5") + d("2.25"), "3.75"},
        {"add whole and cents", d("1500") + d("0.00"), "1500.00"},
        {"subtract", d("10.00") - d("0.01"), "9.99"},
        {"subtract to zero keeps scale", d("1.10") - d("1.1"), "0.00"},
        {"multiply adds scales", d("1.5") * d("2.25"), "3.375"},
        {"multiply negative", d("-0.5") * d("0.5"), "-0.25"},
        {"overflow into big", d("9223372036854775807") + d("1"), "9223372036854775808"},
        {"product beyond 64 bits", d("123456789012.34") * d("98765432109.87"), "12193263113700810839665.7958"},
        {"big back to small", d("9223372036854775808") - d("1"), "9223372036854775807"},
        {"forty digits", d("1234567890123456789012345678901234567890.12") + d("0.88"),
         "1234567890123456789012345678901234567891.00"},
        {"negate", -d("-3.20"), "3.20"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.result.toString(), r.expected);
    }
}

TEST(Decimal, SetScaleRounding) {
    struct Row {
        const char* value;
        int scale;
        RoundingMode mode;
        const char* expected;
    };
    using M = RoundingMode;
    // Dropping the last digit of 2.345 is an exact tie: HALF_UP goes away from zero, HALF_DOWN
    // towards it, and HALF_EVEN keeps the even 4, while 2.355 moves from the odd 5 to 6. CEILING
    // and FLOOR follow the number line, so they swap effect on negatives. -0.005 rounded to zero
    // loses its sign.
    const Row rows[] = {
        {"2.345", 2, M::HALF_UP, "2.35"},
        {"2.345", 2, M::HALF_DOWN, "2.34"},
        {"2.345", 2, M::HALF_EVEN, "2.34"},
        {"2.355", 2, M::HALF_EVEN, "2.36"},
        {"-2.345", 2, M::HALF_UP, "-2.35"},
        {"-2.345", 2, M::HALF_DOWN, "-2.34"},
        {"-2.341", 2, M::CEILING, "-2.34"},
        {"-2.341", 2, M::FLOOR, "-2.35"},
        {"2.341", 2, M::CEILING, "2.35"},
        {"2.349", 2, M::FLOOR, "2.34"},
        {"2.349", 2, M::DOWN, "2.34"},
        {"-2.341", 2, M::UP, "-2.35"},
        {"-0.005", 2, M::HALF_UP, "-0.01"},
        {"-0.005", 2, M::HALF_DOWN, "0.00"},
        {"2.5", 0, M::HALF_EVEN, "2"},
        {"3.5", 0, M::HALF_EVEN, "4"},
        {"1.5", 3, M::UNNECESSARY, "1.500"},
        {"1234567890123456789012345678901234567890.125", 2, M::HALF_UP, "1234567890123456789012345678901234567890.13"},
        {"1234567890123456789012345678901234567890.125", 2, M::HALF_EVEN,
         "1234567890123456789012345678901234567890.12"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.value) + " " + std::string(mirt::values::name(r.mode)));
        EXPECT_EQ(d(r.value).setScale(r.scale, r.mode).toString(), r.expected);
    }
    // With no mode given, a change of scale that would lose a nonzero digit throws instead of
    // rounding.
    EXPECT_THROW(d("1.25").setScale(1), std::domain_error);
}

TEST(Decimal, Division) {
    struct Row {
        const char* a;
        const char* b;
        int scale;
        RoundingMode mode;
        const char* expected;
    };
    using M = RoundingMode;
    // 1/8 at scale 2 is 100/8 = 12, remainder 4, exactly half the divisor and so a tie. The sign
    // that steers FLOOR and CEILING is the quotient's: 1/-8 floors to -0.13 although the dividend
    // is positive.
    const Row rows[] = {
        {"10", "3", 2, M::HALF_UP, "3.33"},
        {"20", "3", 2, M::HALF_UP, "6.67"},
        {"-20", "3", 2, M::HALF_UP, "-6.67"},
        {"1", "8", 2, M::HALF_UP, "0.13"},  // 0.125 tie away from zero
        {"1", "8", 2, M::HALF_DOWN, "0.12"},
        {"-1", "8", 2, M::HALF_UP, "-0.13"},
        {"-1", "8", 2, M::HALF_DOWN, "-0.12"},
        {"-1", "8", 2, M::CEILING, "-0.12"},
        {"-1", "8", 2, M::FLOOR, "-0.13"},
        {"1", "-8", 2, M::FLOOR, "-0.13"},
        {"1", "8", 2, M::HALF_EVEN, "0.12"},
        {"3", "8", 2, M::HALF_EVEN, "0.38"},
        {"100.00", "0.22", 4, M::HALF_UP, "454.5455"},
        {"1234567890123456789012345678901234567890.00", "7", 2, M::HALF_UP,
         "176366841446208112716049382700176366841.43"},
        {"5", "2", 0, M::HALF_EVEN, "2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.a) + "/" + r.b + " " + std::string(mirt::values::name(r.mode)));
        EXPECT_EQ(d(r.a).divide(d(r.b), r.scale, r.mode).toString(), r.expected);
    }
    EXPECT_EQ(d("10.00").divide(d("3"), RoundingMode::HALF_UP).toString(), "3.33");  // dividend's scale
    // UNNECESSARY is accepted when the quotient is exact at the scale; 1/3 below is not and
    // throws.
    EXPECT_EQ(d("7.5").divide(d("2.5"), RoundingMode::UNNECESSARY).toString(), "3.0");
    // A zero divisor is refused whatever its scale.
    EXPECT_THROW(d("1").divide(d("0.00"), 2, RoundingMode::HALF_UP), std::domain_error);
    EXPECT_THROW(d("1").divide(d("3"), 2, RoundingMode::UNNECESSARY), std::domain_error);
}

TEST(Decimal, Conversions) {
    EXPECT_EQ(d("1.20").stripTrailingZeros().toString(), "1.2");
    // Stripping goes past the point: 100 becomes 1 at scale -2. Zero ends at scale 0.
    EXPECT_EQ(d("100").stripTrailingZeros().toString(), "1E+2");
    EXPECT_EQ(d("0.000").stripTrailingZeros().toString(), "0");
    EXPECT_EQ(d("12.000").toInt64Exact(), 12);
    // A nonzero fraction gives an empty result, not an exception.
    EXPECT_EQ(d("12.5").toInt64Exact(), std::nullopt);
    // The first argument is the unscaled number: -5 at scale 2 is -0.05.
    EXPECT_EQ(Decimal::of(-5, 2).toString(), "-0.05");
    EXPECT_EQ(d("-0.001").toPlainString(), "-0.001");
}

}  // namespace
