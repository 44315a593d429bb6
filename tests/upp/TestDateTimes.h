#pragma once

#include "upp/process/engine/service/adapter/OffsetDateTimeAdapter.h"

namespace upp::test {

struct DateTimeParts {
    int year;
    unsigned month, day;
    int hour, minute, second;
    long nano;
    int offsetMinutes;
};

inline process::engine::service::adapter::OffsetDateTime dateTime(const DateTimeParts& p) {
    using namespace std::chrono;
    const auto days = local_days(year_month_day{year{p.year}, month{p.month}, day{p.day}});
    return {.local = days + hours(p.hour) + minutes(p.minute) + seconds(p.second) + nanoseconds(p.nano),
            .offset = minutes(p.offsetMinutes)};
}

}  // namespace upp::test
