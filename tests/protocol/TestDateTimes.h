/*
 * Turns plain calendar numbers into an offset date-time for expected values; the offset is given
 * in minutes and stored in seconds, so 180 becomes 10800.
 */
#pragma once

#include "values/DateTime.h"

namespace upp::test {

struct DateTimeParts {
    int year;
    unsigned month, day;
    int hour, minute, second;
    int nano;
    int offsetMinutes;
};

inline mirt::values::OffsetDateTime dateTime(const DateTimeParts& p) {
    return {.dateTime = {.date = mirt::values::makeDate(p.year, p.month, p.day),
                         .time = {static_cast<std::int8_t>(p.hour), static_cast<std::int8_t>(p.minute),
                                  static_cast<std::int8_t>(p.second), p.nano}},
            .offsetSeconds = p.offsetMinutes * 60};
}

}  // namespace upp::test
