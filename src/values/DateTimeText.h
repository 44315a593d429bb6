#pragma once

// Strict readers of the date and date-time texts of the value adapters.
// Every field has its fixed width, letters match with their case, no blank is
// skipped and the whole text must be used; failures throw DateTimeParseException.

#include "values/DateTime.h"

#include <optional>
#include <string_view>

namespace mirt::values {
namespace datetext {

struct DateFields {
    values::LocalDate date;
    std::optional<std::int32_t> offsetSeconds;
};

struct DateTimeFields {
    values::LocalDateTime dateTime;
    std::optional<std::int32_t> offsetSeconds;
};

enum class Fraction {
    EXACTLY_THREE,  // optional ".SSS"
    UP_TO_NINE,     // optional "." with any number of digits; digits past the ninth are dropped
};

// "yyyy-MM-dd[XXX]"
DateFields readDate(std::string_view text);
// "yyyy-MM-dd'T'HH:mm:ss" + optional fraction + "[XXX]"
DateTimeFields readDateTime(std::string_view text, Fraction fraction);

// Empty, or only Unicode space/line/paragraph separators (not the no-break
// spaces 160, 8199, 8239), tab, LF, VT, FF, CR and the codes 28 to 31.
bool isWhitespaceOnly(std::string_view text);

}  // namespace datetext
}  // namespace mirt::values
