#include "values/BooleanAdapter.h"
#include "values/TypeISBigDecimalAdapter.h"
#include "values/YearAdapter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using mirt::values::BooleanAdapter;
using mirt::values::Decimal;
using mirt::values::TypeISBigDecimalAdapter;
using mirt::values::YearAdapter;

TEST(BooleanAdapter, ReadsAndWrites) {
    struct Row {
        const char* text;
        bool expected;
    };
    const Row rows[] = {{"true", true},   {"TRUE", true},   {" True ", true}, {"1", true},
                        {"false", false}, {"FALSE", false}, {"0", false},     {"\tfalse\n", false}};
    for (const auto& r : rows) EXPECT_EQ(BooleanAdapter::unmarshal(r.text), r.expected) << r.text;
    for (std::optional<std::string_view> bad :
         {std::optional<std::string_view>{"yes"}, {"t"}, {"2"}, {"01"}, {""}, std::optional<std::string_view>{}}) {
        try {
            BooleanAdapter::unmarshal(bad);
            ADD_FAILURE() << bad.value_or("<absent>");
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "String must be valid xs:boolean string");
        }
    }
    EXPECT_EQ(BooleanAdapter::marshal(true), "1");
    EXPECT_EQ(BooleanAdapter::marshal(false), "0");
    EXPECT_EQ(BooleanAdapter::marshal(std::nullopt), std::nullopt);
}

TEST(TypeISBigDecimalAdapter, Reads) {
    struct Row {
        const char* text;
        const char* value;
        int scale;
    };
    const Row rows[] = {{"1.50", "1.50", 2}, {"-0.5", "-0.5", 1}, {".5", "0.5", 1},
                        {"5.", "5", 0},      {"+1", "1", 0},      {"1E+2", "1E+2", -2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        auto v = TypeISBigDecimalAdapter::unmarshal(r.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->toString(), r.value);
        EXPECT_EQ(v->scale(), r.scale);
    }
    for (const char* bad : {"", " 1.5", "1,5", "1 000.00", "-", "."})
        EXPECT_THROW(TypeISBigDecimalAdapter::unmarshal(bad), std::invalid_argument) << bad;
    EXPECT_EQ(TypeISBigDecimalAdapter::unmarshal(std::nullopt), std::nullopt);
}

TEST(TypeISBigDecimalAdapter, Writes) {
    struct Row {
        const char* value;
        const char* text;
    };
    const Row rows[] = {
        {"1.5", "1.50"},
        {"0", "0.00"},
        {"0.125", "0.12"},
        {"0.135", "0.14"},
        {"2.675", "2.68"},
        {"1234567.891", "1234567.89"},
        {"-12.345", "-12.34"},
        {"-0.001", "-0.00"},
        {"1E+3", "1000.00"},
        {"1234567890123456789012345678901234567890.125", "1234567890123456789012345678901234567890.12"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(TypeISBigDecimalAdapter::marshal(Decimal::parseScientific(r.value)), r.text);
    }
    EXPECT_EQ(TypeISBigDecimalAdapter::marshal(std::nullopt), std::nullopt);
}

TEST(YearAdapter, ReadsAndWrites) {
    EXPECT_EQ(YearAdapter::unmarshal(" 2023 "), "2023");
    EXPECT_EQ(YearAdapter::unmarshal("   "), "");
    EXPECT_EQ(YearAdapter::unmarshal(std::nullopt), std::nullopt);
    EXPECT_EQ(YearAdapter::marshal("2023"), "2023");
    EXPECT_EQ(YearAdapter::marshal(" 2023"), " 2023");
    EXPECT_EQ(YearAdapter::marshal(""), std::nullopt);
    EXPECT_EQ(YearAdapter::marshal(std::nullopt), std::nullopt);
}

}  // namespace
