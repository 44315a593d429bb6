/*
 * Formats instants as text at a fixed +03:00 offset, shifting the instant first and then splitting
 * it into calendar date and time of day.
 */
#include "upp/process/engine/service/adapter/OffsetDateTimeAdapter.h"

#include <fmt/format.h>

namespace upp::process::engine::service::adapter {

std::optional<std::string> OffsetDateTimeAdapter::marshal(const std::optional<OffsetDateTime>& value) {
    if (!value) return std::nullopt;
    return format(*value);
}

std::string OffsetDateTimeAdapter::format(const OffsetDateTime& value) {
    using namespace std::chrono;
    // The shift can change the date: 21:30 UTC on 31 December becomes 00:30 on 1 January.
    const auto moscow = value.instant().time_since_epoch() + hours(3);
    // floor, so that instants before the epoch still truncate towards the earlier millisecond
    const auto ms = floor<milliseconds>(moscow);
    // Floor keeps the time of day non-negative: -1 ms gives day -1 and 23:59:59.999.
    const auto days = floor<std::chrono::days>(ms);
    const year_month_day date{sys_days(days)};
    const hh_mm_ss<milliseconds> time{ms - days};
    const int y = static_cast<int>(date.year());
    // The sign is written apart so that the year keeps four digits: -5 gives "-0005".
    return fmt::format("{}{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}+03:00", y < 0 ? "-" : "", y < 0 ? -y : y,
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

}  // namespace upp::process::engine::service::adapter
