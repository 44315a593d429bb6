/*
 * Checks that the packed optional behaves like std::optional in conversions, reads and comparisons
 * while taking no more room than a bare number or a pointer. Absence must therefore stay distinct
 * from ordinary values such as zero and the empty text.
 */
#include "values/PackedOptional.h"

#include <gtest/gtest.h>

namespace {

using mirt::values::InternedString;
using mirt::values::PackedOptional;

TEST(PackedOptional, NumbersReadAndCompareLikeOptional) {
    const PackedOptional<std::int64_t> absent, zero = 0, big = std::int64_t{1} << 40,
                                               fromOptional = std::optional<int>(7);
    // An empty std::optional converts to absence, not to a zero.
    const PackedOptional<std::int64_t> fromEmpty = std::optional<std::int64_t>{};
    EXPECT_FALSE(absent);
    EXPECT_FALSE(fromEmpty);
    EXPECT_TRUE(zero);  // zero is a value, not absence
    EXPECT_EQ(*big, std::int64_t{1} << 40);
    EXPECT_EQ(*fromOptional, 7);
    EXPECT_EQ(absent.value_or(-1), -1);
    EXPECT_EQ(std::optional<std::int64_t>(absent), std::nullopt);
    EXPECT_EQ(std::optional<std::int64_t>(zero), std::optional<std::int64_t>(0));
    EXPECT_TRUE(absent == std::nullopt);
    EXPECT_TRUE(zero == std::optional<std::int64_t>(0));
    EXPECT_FALSE(absent == std::optional<std::int64_t>(0));
    EXPECT_FALSE(zero == std::optional<std::int64_t>{});
    EXPECT_TRUE(absent == std::optional<std::int64_t>{});
    EXPECT_TRUE(big == (std::int64_t{1} << 40));
    // Comparing absence with a plain number is allowed and gives false.
    EXPECT_FALSE(absent == 0);
    // The size leaves no room for a separate flag, so absence is held within the number's own
    // bytes.
    EXPECT_EQ(sizeof(PackedOptional<std::int32_t>), 4u);
    EXPECT_EQ(sizeof(PackedOptional<std::int64_t>), 8u);
}

TEST(PackedOptional, InternedTextKeepsAbsenceApartFromTheEmptyText) {
    const PackedOptional<InternedString> absent, empty = InternedString(""), name = InternedString("ЗЛ");
    EXPECT_FALSE(absent);
    EXPECT_TRUE(empty);
    EXPECT_EQ(name->view(), "ЗЛ");
    EXPECT_TRUE(name == InternedString("ЗЛ"));
    // Merging these two would turn a text given as empty into one not given.
    EXPECT_FALSE(absent == empty);
    EXPECT_EQ(absent.get(), std::nullopt);
    EXPECT_EQ(PackedOptional<InternedString>(std::optional<InternedString>{}), absent);
    EXPECT_EQ(sizeof(PackedOptional<InternedString>), sizeof(void*));
}

}  // namespace
