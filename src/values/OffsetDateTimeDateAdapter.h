#pragma once

#include "values/DateTime.h"
#include "values/DateTimeText.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

// Text <-> date with offset. Reading (untrimmed; white space only gives none):
// "yyyy-MM-dd[XXX]" as 00:00 of that day at the offset read, or at Moscow's
// offset of that day. Writing: the Moscow date of the instant, "yyyy-MM-dd".
class OffsetDateTimeDateAdapter {
public:
    static constexpr std::string_view DATE_FORMATTER = "yyyy-MM-dd[XXX]";
    static constexpr std::string_view MOSCOW_ZONE = "Europe/Moscow";

    static std::optional<values::OffsetDateTime> unmarshal(std::optional<std::string_view> text);
    static std::optional<std::string> marshal(const std::optional<values::OffsetDateTime>& value);
    static values::OffsetDateTime obtain(const datetext::DateFields& fields);
};

}  // namespace mirt::values
