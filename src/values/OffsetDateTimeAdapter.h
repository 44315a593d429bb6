#pragma once

#include "values/DateTime.h"
#include "values/DateTimeText.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

// xs:dateTime text <-> date-time with offset. Reading: blank text gives none;
// the trimmed text is "yyyy-MM-dd'T'HH:mm:ss", an optional fraction ("." and
// digits, nanoseconds kept), an optional offset; without an offset the value
// takes Moscow's offset at 00:00 of its day. Writing: "yyyy-MM-dd'T'HH:mm:ss.SSSXXX"
// in the value's own offset.
class OffsetDateTimeAdapter {
public:
    static constexpr std::string_view MOSCOW_ZONE = "Europe/Moscow";
    static constexpr std::string_view READ_DATE_FORMATTER = "yyyy-MM-dd'T'HH:mm:ss[.S*][XXX]";
    static constexpr std::string_view WRITE_DATE_FORMATTER = "yyyy-MM-dd'T'HH:mm:ss.SSSXXX";

    static std::optional<values::OffsetDateTime> unmarshal(std::optional<std::string_view> text);
    static std::optional<std::string> marshal(const std::optional<values::OffsetDateTime>& value);
    static values::OffsetDateTime obtain(const datetext::DateTimeFields& fields);
};

// "yyyy-MM-dd'T'HH:mm:ss.SSS" (fraction truncated to milliseconds), then the offset.
void appendWithMillis(std::string& out, const values::LocalDateTime& value);

}  // namespace mirt::values
