// The blocks had where mimalloc has no room under a limit of memory: none without a limit; under one,
// blocks of every size and alignment asked for, apart from each other and from the heap, the heap
// asked again before each new mapping (and its block taken where it has one), and every mapping given
// back to the system as its last block goes. Each case in a process of its own, whose limit of data
// is the case's alone: a process's limits are taken as it first asks.

#include "platform/OverflowHeap.h"
#include "support/ProcessOfItsOwn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)

using mirt::platform::inOverflow;
using mirt::platform::overflowAllocate;
using mirt::platform::overflowFree;

// The process's data mappings (VmData), as /proc/self/statm says.
std::uint64_t dataHeld() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0, shared = 0, text = 0, lib = 0, data = 0;
    statm >> size >> resident >> shared >> text >> lib >> data;
    return data * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

int retries = 0;
void* heapBlock = nullptr;  // what the heap has when asked again
void* askedAgain(std::size_t, std::size_t) {
    ++retries;
    return std::exchange(heapBlock, nullptr);
}

TEST(OverflowHeap, NoBlockWithoutALimit) {
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_DATA, &limit), 0);
    if (limit.rlim_cur != RLIM_INFINITY || ::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY)
        GTEST_SKIP() << "the tests run under a limit of memory";
    EXPECT_EQ(overflowAllocate(64, 16, askedAgain), nullptr);
    EXPECT_EQ(retries, 0);
}

TEST(OverflowHeap, BlocksApartEachMappingGivenBackWithItsLastBlock) {
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_DATA, &limit), 0);
    limit.rlim_cur = dataHeld() + (std::uint64_t{256} << 20);
    ASSERT_TRUE(limit.rlim_cur <= limit.rlim_max && ::setrlimit(RLIMIT_DATA, &limit) == 0);
    std::vector<std::pair<char*, std::size_t>> blocks;
    blocks.reserve(4096);
    const std::uint64_t before = dataHeld();

    const struct {
        std::size_t size, alignment, count;
    } asked[] = {{1, 16, 3}, {24, 8, 500}, {200, 16, 2000}, {4096, 4096, 40}, {100000, 64, 20}, {3 << 20, 16, 2}};
    for (const auto& a : asked)
        for (std::size_t k = 0; k < a.count; ++k) {
            auto* p = static_cast<char*>(overflowAllocate(a.size, a.alignment, askedAgain));
            ASSERT_NE(p, nullptr) << a.size << " bytes";
            EXPECT_TRUE(inOverflow(p));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % std::max<std::size_t>(a.alignment, 16), 0u) << a.size;
            std::memset(p, 0x5a, a.size);
            blocks.emplace_back(p, a.size);
        }
    std::sort(blocks.begin(), blocks.end());
    for (std::size_t i = 1; i < blocks.size(); ++i)
        ASSERT_LE(blocks[i - 1].first + blocks[i - 1].second, blocks[i].first) << "blocks that overlap";
    // some 2.9 MiB of small blocks in shared mappings grown a page at a time to a MiB each, the large
    // ones in their own: the heap asked before each new mapping, not before each block nor as a
    // mapping grows
    EXPECT_GT(retries, 4);
    EXPECT_LT(retries, 10);
    EXPECT_GT(dataHeld(), before + (std::uint64_t{8} << 20));
    EXPECT_LT(dataHeld(), before + (std::uint64_t{10} << 20)) << "more held than the blocks take";

    int heapsOwn = 0;
    heapBlock = &heapsOwn;
    const int asking = retries;
    EXPECT_EQ(overflowAllocate(600000, 16, askedAgain), &heapsOwn) << "the heap's block, where it has one again";
    EXPECT_EQ(retries, asking + 1);

    // the large blocks' mappings (each its bytes and a page) go at once; the shared ones as their last
    // block goes
    const std::uint64_t held = dataHeld();
    for (auto& [p, size] : blocks)
        if (size == std::size_t{3} << 20) overflowFree(p);
    EXPECT_EQ(held - dataHeld(), 2 * ((std::uint64_t{3} << 20) + static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE))));
    for (auto& [p, size] : blocks)
        if (size != std::size_t{3} << 20) overflowFree(p);
    EXPECT_EQ(dataHeld(), before) << "mappings kept once their blocks have gone";
}

#endif

}  // namespace
