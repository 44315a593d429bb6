#pragma once

#include "values/DateTime.h"
#include "values/DateTimeText.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

// xs:date text <-> calendar date. Reading trims characters up to code 32
// (blank text gives none) and reads "yyyy-MM-dd[XXX]"; a day past the end of
// its month (up to 31) moves back to the month's last day. A date keeps the
// day written, with or without an offset. Writing gives "yyyy-MM-dd".
class LocalDateAdapter {
public:
    static constexpr std::string_view DATE_FORMATTER = "yyyy-MM-dd[XXX]";

    static std::optional<values::LocalDate> unmarshal(std::optional<std::string_view> text);
    static std::optional<std::string> marshal(const std::optional<values::LocalDate>& date);
    static values::LocalDate extract(const datetext::DateFields& fields);
};

}  // namespace mirt::values
