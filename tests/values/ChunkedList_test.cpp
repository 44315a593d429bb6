#include "values/ChunkedList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using List = mirt::values::ChunkedList<std::string, 4, 8>;

void fill(List& list, int count, const std::string& prefix) {
    for (int i = 0; i < count; ++i) list.push_back(prefix + std::to_string(i));
}

// Swapped lists keep their elements across chunk boundaries and go on growing from their new size.
TEST(ChunkedList, SwapExchangesElementsAndSizes) {
    List a, b;
    fill(a, 10, "a");
    fill(b, 3, "b");
    a.swap(b);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(a[2], "b2");
    EXPECT_EQ(b[9], "a9");
    a.push_back("next");
    b.push_back("next");
    EXPECT_EQ(a[3], "next");
    EXPECT_EQ(b[10], "next");
    List empty;
    empty.swap(b);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(empty.size(), 11u);
}

TEST(ChunkedList, ElementChangedInPlace) {
    List list;
    fill(list, 6, "x");
    list.at(5) += "!";
    EXPECT_EQ(list[5], "x5!");
    EXPECT_EQ(&list.at(5), &list[5]);
}

}  // namespace
