/*
 * Builds a date-time with an offset from plain numbers for tests; the offset comes in minutes and
 * is stored in seconds, so 180 becomes 10800.
 */
#pragma once

#include "common/time/DateTime.h"

namespace upp::test {

struct DateTimeParts {
    int year;
    unsigned month, day;
    int hour, minute, second;
    // Fraction of the second in nanoseconds: 250'000'000 is a quarter of a second.
    int nano;
    int offsetMinutes;
};

inline common::time::OffsetDateTime dateTime(const DateTimeParts& p) {
    return {.dateTime = {.date = common::time::makeDate(p.year, p.month, p.day),
                         .time = {static_cast<std::int8_t>(p.hour), static_cast<std::int8_t>(p.minute),
                                  static_cast<std::int8_t>(p.second), p.nano}},
            .offsetSeconds = p.offsetMinutes * 60};
}

}  // namespace upp::test
