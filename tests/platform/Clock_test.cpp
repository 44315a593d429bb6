#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {

std::int64_t preciseMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The coarse clock is the wall clock (same epoch, milliseconds), behind it by at most a tick.
TEST(CoarseWallClock, FollowsTheWallClockWithinATick) {
    const std::int64_t before = preciseMs();
    const std::int64_t coarse = mirt::platform::coarseWallClockMs();
    const std::int64_t after = preciseMs();
    EXPECT_GE(coarse, before - 100);
    EXPECT_LE(coarse, after + 1);
}

}  // namespace
