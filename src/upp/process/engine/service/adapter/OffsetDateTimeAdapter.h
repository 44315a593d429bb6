#pragma once

#include "common/time/DateTime.h"

#include <optional>
#include <string>

namespace upp::process::engine::service::adapter {

using OffsetDateTime = common::time::OffsetDateTime;

// Date-times of the protocol: the same instant at the fixed offset +03:00,
// "yyyy-MM-dd'T'HH:mm:ss.SSS+03:00", milliseconds truncated.
class OffsetDateTimeAdapter {
public:
    static std::optional<std::string> marshal(const std::optional<OffsetDateTime>& value);
    static std::string format(const OffsetDateTime& value);
};

}  // namespace upp::process::engine::service::adapter
