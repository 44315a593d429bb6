/*
 * Converts between text and date-times with an offset, filling in Moscow's offset where the text
 * has none; appendWithMillis also serves the adapter without offsets.
 */
#include "values/OffsetDateTimeAdapter.h"

#include "values/Trim.h"
#include "values/MoscowZone.h"

#include <cstdio>

namespace mirt::values {

void appendWithMillis(std::string& out, const values::LocalDateTime& value) {
    values::appendIso(out, value.date);
    char buf[24];
    // Integer division cuts the fraction and never rounds up into the next second: 999,999,999
    // nanoseconds give .999.
    int n = std::snprintf(buf, sizeof buf, "T%02d:%02d:%02d.%03d", value.time.hour, value.time.minute,
                          value.time.second, value.time.nano / 1'000'000);
    out.append(buf, static_cast<std::size_t>(n));
}

std::optional<values::OffsetDateTime> OffsetDateTimeAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text || datetext::isWhitespaceOnly(*text)) return std::nullopt;
    return obtain(datetext::readDateTime(values::trimControl(*text), datetext::Fraction::UP_TO_NINE));
}

std::optional<std::string> OffsetDateTimeAdapter::marshal(const std::optional<values::OffsetDateTime>& value) {
    if (!value) return std::nullopt;
    std::string out;
    appendWithMillis(out, value->dateTime);
    // "XXX" writes hours and minutes only.
    std::int32_t offset = value->offsetSeconds;
    // The remainder takes the offset's sign, so seconds are dropped towards zero: 9017 becomes
    // 9000 and -9017 becomes -9000.
    values::appendOffset(out, offset - offset % 60);
    return out;
}

values::OffsetDateTime OffsetDateTimeAdapter::obtain(const datetext::DateTimeFields& fields) {
    // Only the date is looked up, so on a day with a clock change later times also get the offset
    // of 00:00.
    std::int32_t offset =
        fields.offsetSeconds ? *fields.offsetSeconds : values::MoscowZone::offsetAtDate(fields.dateTime.date);
    return values::OffsetDateTime{fields.dateTime, offset};
}

}  // namespace mirt::values
