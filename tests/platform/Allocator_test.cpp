#include "platform/KeptThreads.h"
#include "platform/Thread.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

struct alignas(64) Wide {
    unsigned char bytes[200];
};

bool alignedTo(const void* p, std::size_t alignment) { return reinterpret_cast<std::uintptr_t>(p) % alignment == 0; }

// The alignment an object of `size` bytes may need: the largest power of two dividing its size,
// at most the default one.
std::size_t objectAlignment(std::size_t size) {
    return size == 0 ? 1 : std::min<std::size_t>(size & (~size + 1), __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

// Blocks of every size up to past a kilobyte keep their bytes and are aligned for any object of
// their size: to the largest power of two that divides the size, up to the default alignment
// (the C++ rule; mimalloc aligns a 24-byte block to 8, glibc every block to 16).
TEST(Allocator, BlocksOfEverySizeKeepTheirBytesAndAlignment) {
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
    for (std::size_t size = 0; size <= 1100; ++size) {
        blocks.emplace_back(new unsigned char[size]);
        ASSERT_TRUE(alignedTo(blocks.back().get(), objectAlignment(size))) << size;
        std::memset(blocks.back().get(), static_cast<int>(size & 0xff), size);
    }
    for (std::size_t size = 0; size < blocks.size(); ++size)
        for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(blocks[size][i], size & 0xff) << size;
}

TEST(Allocator, OverAlignedBlocksAreAligned) {
    std::vector<std::unique_ptr<Wide>> wide;
    for (int i = 0; i < 100; ++i) {
        wide.push_back(std::make_unique<Wide>());
        EXPECT_TRUE(alignedTo(wide.back().get(), alignof(Wide)));
    }
    void* p = ::operator new (10, std::align_val_t{4096}, std::nothrow);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(alignedTo(p, 4096));
    ::operator delete (p, std::align_val_t{4096});
}

// Blocks made on one thread are released on others while those threads allocate their own.
TEST(Allocator, BlocksReleasedOnOtherThreads) {
    constexpr int kThreads = 8, kBlocks = 20000;
    std::vector<std::vector<std::string*>> made(kThreads);
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kBlocks; ++i)
            made[t].push_back(new std::string(static_cast<std::size_t>(i % 700), 'a' + t));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&made, t] {
            std::vector<std::string> own;
            for (int i = 0; i < kBlocks; ++i) {
                std::string* s = made[(t + 1) % kThreads][i];
                if (s->size() != static_cast<std::size_t>(i % 700) ||
                    (!s->empty() && s->front() != 'a' + (t + 1) % kThreads))
                    ADD_FAILURE() << "block " << i << " of thread " << t << " was overwritten";
                delete s;
                own.emplace_back(static_cast<std::size_t>(i % 300), 'x');
            }
            for (const auto& s : own)
                if (s.find_first_not_of('x') != std::string::npos) ADD_FAILURE() << "own block overwritten";
        });
    for (auto& th : threads) th.join();
}

// A hundred threads at once, in waves, each leaving blocks behind that other threads release
// after it has ended.
TEST(Allocator, ManyThreadsInWavesAndBlocksOutlivingTheirThread) {
    constexpr int kWaves = 3, kThreads = 100, kBlocks = 500;
    std::vector<std::string*> left(kThreads * kBlocks);
    for (int wave = 0; wave < kWaves; ++wave) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&left, t, wave] {
                std::vector<std::string> own;
                for (int i = 0; i < kBlocks; ++i) {
                    std::string*& slot = left[static_cast<std::size_t>(t * kBlocks + i)];
                    const char mark = static_cast<char>('a' + (wave + t) % 26);
                    if (slot) {
                        const char before = static_cast<char>('a' + (wave - 1 + t) % 26);
                        if (slot->size() != static_cast<std::size_t>(i % 400) ||
                            slot->find_first_not_of(before) != std::string::npos)
                            ADD_FAILURE() << "block " << i << " left by thread " << t << " was overwritten";
                        delete slot;
                    }
                    slot = new std::string(static_cast<std::size_t>(i % 400), mark);
                    own.emplace_back(static_cast<std::size_t>(i % 100), mark);
                }
                for (const auto& s : own)
                    if (!s.empty() && s.find_first_not_of(s.front()) != std::string::npos)
                        ADD_FAILURE() << "own block overwritten";
            });
        for (auto& th : threads) th.join();
    }
    for (std::string* s : left) delete s;
}

// An allocation that cannot be served (more than the address space holds) throws std::bad_alloc,
// on the main thread as on the program's threads, and its nothrow forms answer null: it never
// ends the process (the C build of mimalloc aborts in its own operator new).
TEST(Allocator, AnAllocationThatCannotBeServedThrowsOnEveryThread) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers' allocators end the process at such a size";
#else
    static volatile std::size_t huge = std::size_t{1} << 52;
    // called, not a new-expression, which the compiler may leave out with its delete
    const auto allocate = [] {
        void* blocks = ::operator new[](huge);
        ::operator delete[](blocks);
        return true;
    };
    EXPECT_THROW(allocate(), std::bad_alloc);
    EXPECT_THROW((void)::operator new (huge, std::align_val_t{64}), std::bad_alloc);
    EXPECT_EQ(::operator new(huge, std::nothrow), nullptr);
    EXPECT_EQ(::operator new[](huge, std::align_val_t{4096}, std::nothrow), nullptr);
    auto kept = mirt::platform::KeptThreads::shared().start(allocate);
    EXPECT_THROW(kept.get(), std::bad_alloc);
    bool thrown = false;
    mirt::platform::Thread own([&] {
        try {
            allocate();
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
    });
    own.join();
    EXPECT_TRUE(thrown);
#endif
}

}  // namespace
