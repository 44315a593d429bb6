// The zone of lasting memory: blocks of every size it serves, aligned as asked, apart from one
// another, inside the zone and nowhere else, and taken again once freed; what it does not serve it
// refuses, for the allocator to give.

#include "platform/LastingMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using mirt::platform::allocateLasting;
using mirt::platform::freeLasting;
using mirt::platform::isLasting;

#ifdef __linux__

// Blocks from all cases stay allocated until the final loop, so the overlap check compares blocks
// of different sizes and alignments as well as equals.
TEST(LastingMemory, BlocksOfEverySizeAlignedApartAndInTheZone) {
    // Sizes come in pairs around a step, such as 16 and 17, 256 and 257 or 2048 and 2049; the last
    // rows ask for an alignment above 16, mostly larger than the size itself.
    const struct {
        std::size_t size, alignment;
    } cases[] = {{0, 16},       {1, 16},   {15, 16},   {16, 16},   {17, 16},     {48, 16},   {100, 16},
                 {256, 16},     {257, 16}, {2048, 16}, {2049, 16}, {4096, 16},   {5000, 16}, {65536, 16},
                 {1 << 20, 16}, {24, 32},  {40, 64},   {100, 256}, {3000, 2048}, {10, 4096}, {9000, 4096}};
    std::vector<std::pair<std::uintptr_t, std::size_t>> given;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes aligned to " + std::to_string(c.alignment));
        for (int i = 0; i < 3; ++i) {
            void* p = allocateLasting(c.size, c.alignment);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(isLasting(p));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.alignment, 0u);
            // the whole block is the caller's: written, it spoils no other
            std::memset(p, 0xA5, c.size);
            // A size of 0 is recorded as 1 byte, so two empty blocks at one address would count as
            // overlapping.
            given.emplace_back(reinterpret_cast<std::uintptr_t>(p), std::max<std::size_t>(c.size, 1));
        }
    }
    // Once sorted by address, comparing neighbours is enough: after a 17-byte block at 0x1000 the
    // next may start no lower than 0x1011.
    std::sort(given.begin(), given.end());
    for (std::size_t i = 1; i < given.size(); ++i)
        EXPECT_GE(given[i].first, given[i - 1].first + given[i - 1].second) << "blocks overlap";
    for (const auto& [at, size] : given) {
        // The last byte must be recognised too, not just the start; for an empty block it is the
        // start.
        EXPECT_TRUE(isLasting(reinterpret_cast<void*>(at + size - 1)));
        freeLasting(reinterpret_cast<void*>(at));
    }
}

TEST(LastingMemory, AFreedBlockIsTakenAgain) {
    for (const std::size_t size : {std::size_t{40}, std::size_t{1500}, std::size_t{20000}}) {
        SCOPED_TRACE(size);
        void* first = allocateLasting(size, 16);
        ASSERT_NE(first, nullptr);
        freeLasting(first);
        void* again = allocateLasting(size, 16);
        // Nothing is allocated between the free and this request, so the same address is expected
        // back.
        EXPECT_EQ(again, first);
        freeLasting(again);
    }
}

TEST(LastingMemory, AFreedRunOfPagesServesSmallerOnesWithoutGrowing) {
    constexpr std::size_t kPage = 4096;
    void* run = allocateLasting(200 * kPage, kPage);
    ASSERT_NE(run, nullptr);
    freeLasting(run);
    // Read after the free, so the figure already covers the 200 pages.
    const std::size_t mapped = mirt::platform::lastingZoneBytes();
    // 150 and 50 pages add up to exactly the freed 200.
    void* part = allocateLasting(150 * kPage, kPage);
    void* rest = allocateLasting(50 * kPage, kPage);
    EXPECT_EQ(mirt::platform::lastingZoneBytes(), mapped);
    EXPECT_NE(part, rest);
    freeLasting(part);
    freeLasting(rest);
}

TEST(LastingMemory, WhatItDoesNotServeIsRefusedAndOtherMemoryIsNotItsOwn) {
    // One byte above 1 MiB, a size the first test is served.
    EXPECT_EQ(allocateLasting((std::size_t{1} << 20) + 1, 16), nullptr);
    EXPECT_EQ(allocateLasting(64, 8192), nullptr);
    const auto elsewhere = std::make_unique<char[]>(64);
    int onTheStack = 0;
    EXPECT_FALSE(isLasting(elsewhere.get()));
    EXPECT_FALSE(isLasting(&onTheStack));
    EXPECT_FALSE(isLasting(nullptr));
}

#endif

}  // namespace
