/*
 * Renders a timestamp at the fixed offset +03:00 with exactly three fraction digits; an absent
 * value stays absent.
 */
#include "protocol/records/OffsetDateTimeAdapter.h"

#include <fmt/format.h>

namespace mirt::protocol::records {

namespace {
constexpr std::int32_t kMoscowOffsetSeconds = 3 * 3600;
}

std::optional<std::string> OffsetDateTimeAdapter::marshal(const std::optional<OffsetDateTime>& value) {
    if (!value) return std::nullopt;
    return format(*value);
}

std::string OffsetDateTimeAdapter::format(const OffsetDateTime& value) {
    // Shifting comes before the fields are read, as the date may change: 2023-01-10T22:30Z becomes
    // 2023-01-11T01:30:00.000+03:00.
    const auto moscow = value.withOffsetSameInstant(kMoscowOffsetSeconds).dateTime;
    const int y = static_cast<int>(moscow.date.year());
    // The sign is written apart so that padding counts digits only: year -5 gives "-0005".
    // Nanoseconds are cut, not rounded: 999999999 gives ".999".
    return fmt::format("{}{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}+03:00", y < 0 ? "-" : "", y < 0 ? -y : y,
                       static_cast<unsigned>(moscow.date.month()), static_cast<unsigned>(moscow.date.day()),
                       int(moscow.time.hour), int(moscow.time.minute), int(moscow.time.second),
                       moscow.time.nano / 1'000'000);
}

}  // namespace mirt::protocol::records
