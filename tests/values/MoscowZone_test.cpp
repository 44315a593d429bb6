/*
 * Checks Moscow's offset from UTC, in seconds, across its historical changes, asked by local
 * reading, by instant and by date. The cases sit on both sides of the clock changes, where a local
 * reading may be missing or occur twice.
 */
#include "values/MoscowZone.h"

#include <gtest/gtest.h>

namespace {

using mirt::values::LocalDateTime;
using mirt::values::LocalTime;
using mirt::values::makeDate;
using mirt::values::MoscowZone;

constexpr int H = 3600;

TEST(MoscowZone, OffsetAtInstantAndAtLocalReading) {
    struct Row {
        const char* name;
        LocalDateTime local;
        int atLocal;
    };
    // A reading skipped by the clock, or one that occurs twice, takes the offset in force before
    // the change: 3 hours for 02:30 in March 2010, 4 hours for 02:30 that October. Mean time is
    // 2:30:17, or 9017 seconds.
    const Row rows[] = {
        {"since 2014", LocalDateTime{makeDate(2023, 1, 15), {}}, 3 * H},
        {"permanent +04", LocalDateTime{makeDate(2013, 1, 15), {}}, 4 * H},
        {"summer 2010", LocalDateTime{makeDate(2010, 7, 1), {}}, 4 * H},
        {"winter 2009", LocalDateTime{makeDate(2009, 12, 1), {}}, 3 * H},
        {"gap 2010-03-28 02:30", LocalDateTime{makeDate(2010, 3, 28), LocalTime{2, 30, 0, 0}}, 3 * H},
        {"after gap 03:00", LocalDateTime{makeDate(2010, 3, 28), LocalTime{3, 0, 0, 0}}, 4 * H},
        {"overlap 2010-10-31 02:30", LocalDateTime{makeDate(2010, 10, 31), LocalTime{2, 30, 0, 0}}, 4 * H},
        {"after overlap 03:00", LocalDateTime{makeDate(2010, 10, 31), LocalTime{3, 0, 0, 0}}, 3 * H},
        {"back to +03 2014-10-26 01:30 (overlap)", LocalDateTime{makeDate(2014, 10, 26), LocalTime{1, 30, 0, 0}},
         4 * H},
        {"eastern european 1991-12-01", LocalDateTime{makeDate(1991, 12, 1), {}}, 2 * H},
        {"1925", LocalDateTime{makeDate(1925, 1, 1), {}}, 2 * H},
        {"mean time 1900", LocalDateTime{makeDate(1900, 1, 1), {}}, 2 * H + 30 * 60 + 17},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(MoscowZone::offsetAtLocal(r.local), r.atLocal);
    }
    // 2010-03-27T23:00Z is the change to summer time.
    auto change = LocalDateTime{makeDate(2010, 3, 27), LocalTime{23, 0, 0, 0}}.epochSecond();
    // The new offset holds from the very second of the change.
    EXPECT_EQ(MoscowZone::offsetAtInstant(change - 1), 3 * H);
    EXPECT_EQ(MoscowZone::offsetAtInstant(change), 4 * H);
    // The change comes at 02:00 local time, so the date gives the offset its day begins with.
    EXPECT_EQ(MoscowZone::offsetAtDate(makeDate(2010, 3, 28)), 3 * H);
}

}  // namespace
