/*
 * Reads a date as midnight at an offset and writes the Moscow date of an instant, so the day
 * written can differ from the day read.
 */
#include "values/OffsetDateTimeDateAdapter.h"

#include "values/MoscowZone.h"

namespace mirt::values {

std::optional<values::OffsetDateTime> OffsetDateTimeDateAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text || datetext::isWhitespaceOnly(*text)) return std::nullopt;
    return obtain(datetext::readDate(*text));
}

std::optional<std::string> OffsetDateTimeDateAdapter::marshal(const std::optional<values::OffsetDateTime>& value) {
    if (!value) return std::nullopt;
    // The instant is moved to Moscow before the date is taken: 2024-05-01T00:00+05:00 is 22:00 on
    // 30 April there, and "2024-04-30" is written.
    auto moscow = value->withOffsetSameInstant(values::MoscowZone::offsetAtInstant(value->epochSecond()));
    return values::toIsoString(moscow.dateTime.date);
}

values::OffsetDateTime OffsetDateTimeDateAdapter::obtain(const datetext::DateFields& fields) {
    std::int32_t offset = fields.offsetSeconds ? *fields.offsetSeconds : values::MoscowZone::offsetAtDate(fields.date);
    return values::OffsetDateTime{values::LocalDateTime{fields.date, {}}, offset};
}

}  // namespace mirt::values
