#include "values/ChunkedList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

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

namespace {

using LongList = mirt::values::ChunkedList<std::string, 2, 64>;

// A list past the chunks whose places it keeps itself keeps every element, swapped with a short
// one or not, and a reader reads every element below the size it sees while the writer grows it.
TEST(ChunkedListConcurrency, GrowsPastItsFirstChunksWhileRead) {
    const std::string g = "g", s = "s";
    LongList grown, shortOne;
    shortOne.push_back(s);
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done.load()) {
            const std::size_t n = grown.size();
            for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(grown[i], g + std::to_string(i));
        }
    });
    for (int i = 0; i < 100; ++i) grown.push_back(g + std::to_string(i));
    done = true;
    reader.join();
    grown.swap(shortOne);
    ASSERT_EQ(shortOne.size(), 100u);
    EXPECT_EQ(shortOne[99], "g99");
    EXPECT_EQ(grown[0], "s");
    for (int i = 1; i < 50; ++i) grown.push_back(s + std::to_string(i));
    EXPECT_EQ(grown[49], "s49");
    shortOne.push_back("next");
    EXPECT_EQ(shortOne[100], "next");
    EXPECT_THROW(
        {
            for (std::size_t i = shortOne.size(); i <= LongList::max_size(); ++i) shortOne.push_back("x");
        },
        std::length_error);
}

}  // namespace
