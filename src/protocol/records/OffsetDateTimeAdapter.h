#pragma once

#include "values/DateTime.h"

#include <optional>
#include <string>

namespace mirt::protocol::records {

using OffsetDateTime = values::OffsetDateTime;

// Date-times of the protocol: the same instant at the fixed offset +03:00,
// "yyyy-MM-dd'T'HH:mm:ss.SSS+03:00", milliseconds truncated.
class OffsetDateTimeAdapter {
public:
    static std::optional<std::string> marshal(const std::optional<OffsetDateTime>& value);
    static std::string format(const OffsetDateTime& value);
};

}  // namespace mirt::protocol::records
