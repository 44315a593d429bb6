/*
 * Converts text to and from a date-time without an offset, with absent or blank text giving no
 * value.
 */
#include "common/utils/LocalDateTimeAdapter.h"

#include "common/utils/DateTimeText.h"
#include "common/utils/OffsetDateTimeAdapter.h"

namespace common::utils {

std::optional<time::LocalDateTime> LocalDateTimeAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text || datetext::isWhitespaceOnly(*text)) return std::nullopt;
    // Only the date-time is taken from the fields; an offset read with it is not applied.
    return datetext::readDateTime(*text, datetext::Fraction::EXACTLY_THREE).dateTime;
}

std::optional<std::string> LocalDateTimeAdapter::marshal(const std::optional<time::LocalDateTime>& value) {
    if (!value) return std::nullopt;
    std::string out;
    appendWithMillis(out, *value);
    return out;
}

}  // namespace common::utils
