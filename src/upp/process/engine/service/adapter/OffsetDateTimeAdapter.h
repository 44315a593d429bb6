#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace upp::process::engine::service::adapter {

// A local date and time of day with its offset from UTC.
struct OffsetDateTime {
    std::chrono::local_time<std::chrono::nanoseconds> local{};
    std::chrono::minutes offset{0};

    std::chrono::sys_time<std::chrono::nanoseconds> instant() const {
        return std::chrono::sys_time<std::chrono::nanoseconds>(local.time_since_epoch() - offset);
    }
    static OffsetDateTime fromInstant(std::chrono::sys_time<std::chrono::nanoseconds> utc, std::chrono::minutes offset) {
        return OffsetDateTime{std::chrono::local_time<std::chrono::nanoseconds>(utc.time_since_epoch() + offset), offset};
    }
    bool operator==(const OffsetDateTime&) const = default;
};

// Date-times of the protocol: the same instant at the fixed offset +03:00,
// "yyyy-MM-dd'T'HH:mm:ss.SSS+03:00", milliseconds truncated.
class OffsetDateTimeAdapter {
public:
    static std::optional<std::string> marshal(const std::optional<OffsetDateTime>& value);
    static std::string format(const OffsetDateTime& value);
};

}  // namespace upp::process::engine::service::adapter
