/*
 * Converts between text and local date-times, leaving the parsing to datetext and the writing to
 * appendWithMillis.
 */
#include "values/LocalDateTimeAdapter.h"

#include "values/DateTimeText.h"
#include "values/OffsetDateTimeAdapter.h"

namespace mirt::values {

std::optional<values::LocalDateTime> LocalDateTimeAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text || datetext::isWhitespaceOnly(*text)) return std::nullopt;
    // Only the dateTime part is kept: "2024-05-01T10:00:00+05:00" gives 10:00, just as without the
    // offset.
    return datetext::readDateTime(*text, datetext::Fraction::EXACTLY_THREE).dateTime;
}

std::optional<std::string> LocalDateTimeAdapter::marshal(const std::optional<values::LocalDateTime>& value) {
    if (!value) return std::nullopt;
    std::string out;
    appendWithMillis(out, *value);
    return out;
}

}  // namespace mirt::values
