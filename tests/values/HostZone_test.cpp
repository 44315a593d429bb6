/*
 * Compares the host's local time as read by hostLocalTm with a direct call to the C library for
 * the same instant, first in sequence and then on several threads. The expectation follows the
 * machine's own time zone, so no fixed hour is assumed.
 */
#include "values/HostZone.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The two platform calls take their arguments in opposite order; both fill the caller's structure,
// so threads share no buffer.
std::tm direct(std::time_t instant) {
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &instant);
#else
    localtime_r(&instant, &tm);
#endif
    return tm;
}

void expectSameReading(const std::tm& a, const std::tm& b) {
    EXPECT_EQ(a.tm_year, b.tm_year);
    EXPECT_EQ(a.tm_mon, b.tm_mon);
    EXPECT_EQ(a.tm_mday, b.tm_mday);
    EXPECT_EQ(a.tm_hour, b.tm_hour);
    EXPECT_EQ(a.tm_min, b.tm_min);
    EXPECT_EQ(a.tm_sec, b.tm_sec);
    EXPECT_EQ(a.tm_isdst, b.tm_isdst);
}

// Repeated and alternating instants: each call reads its own instant, never the one before.
TEST(HostZone, EveryCallReadsItsOwnInstant) {
    const std::time_t now = std::time(nullptr);
    // 86399 and 86400 are neighbouring seconds on either side of a UTC midnight.
    const std::vector<std::time_t> instants{now, now, now + 1, now, 0, 86399, 86400, 1774992600, 1774992600, now};
    for (const std::time_t t : instants) {
        SCOPED_TRACE(static_cast<long long>(t));
        expectSameReading(mirt::values::hostLocalTm(t), direct(t));
    }
}

TEST(HostZoneConcurrency, ThreadsReadTheirOwnInstants) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([i, &wrong] {
            for (int k = 0; k < 1000; ++k) {
                // Threads are an hour apart and each steps through three days, so another thread's
                // reading shows as a wrong hour.
                const std::time_t t = 1700000000 + (k % 3) * 86400 + i * 3600;
                const std::tm a = mirt::values::hostLocalTm(t), b = direct(t);
                if (a.tm_mday != b.tm_mday || a.tm_hour != b.tm_hour) ++wrong[static_cast<std::size_t>(i)];
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
