/*
 * Reads and writes date-times with an offset, taking text that names none as Moscow time.
 */
#include "common/utils/OffsetDateTimeAdapter.h"

#include "common/text/Trim.h"
#include "common/time/MoscowZone.h"

#include <cstdio>

namespace common::utils {

// Also used by LocalDateTimeAdapter. The division cuts the nanoseconds off rather than rounding,
// so 999,999,999 is written as .999 and never carries into the seconds.
void appendWithMillis(std::string& out, const time::LocalDateTime& value) {
    time::appendIso(out, value.date);
    char buf[24];
    int n = std::snprintf(buf, sizeof buf, "T%02d:%02d:%02d.%03d", value.time.hour, value.time.minute,
                          value.time.second, value.time.nano / 1'000'000);
    out.append(buf, static_cast<std::size_t>(n));
}

std::optional<time::OffsetDateTime> OffsetDateTimeAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text || datetext::isWhitespaceOnly(*text)) return std::nullopt;
    return obtain(datetext::readDateTime(common::text::trimControl(*text), datetext::Fraction::UP_TO_NINE));
}

std::optional<std::string> OffsetDateTimeAdapter::marshal(const std::optional<time::OffsetDateTime>& value) {
    if (!value) return std::nullopt;
    std::string out;
    appendWithMillis(out, value->dateTime);
    // "XXX" writes hours and minutes only.
    std::int32_t offset = value->offsetSeconds;
    // The remainder has the sign of the offset, so the cut is towards zero: 9030 becomes 9000 and
    // -9030 becomes -9000.
    time::appendOffset(out, offset - offset % 60);
    return out;
}

time::OffsetDateTime OffsetDateTimeAdapter::obtain(const datetext::DateTimeFields& fields) {
    // The test is for presence, not value: an explicit offset of zero is kept.
    std::int32_t offset = fields.offsetSeconds ? *fields.offsetSeconds
                                               : time::MoscowZone::offsetAtDate(fields.dateTime.date);
    return time::OffsetDateTime{fields.dateTime, offset};
}

}  // namespace common::utils
