/*
 * Reads a bare date as midnight at its own offset, or at Moscow's if it has none, and writes the
 * Moscow date of an instant.
 */
#include "common/utils/OffsetDateTimeDateAdapter.h"

#include "common/time/MoscowZone.h"

namespace common::utils {

std::optional<time::OffsetDateTime> OffsetDateTimeDateAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text || datetext::isWhitespaceOnly(*text)) return std::nullopt;
    return obtain(datetext::readDate(*text));
}

std::optional<std::string> OffsetDateTimeDateAdapter::marshal(const std::optional<time::OffsetDateTime>& value) {
    if (!value) return std::nullopt;
    // The shift to Moscow comes before the date is taken, so 2024-01-01T22:00Z is written as
    // 2024-01-02.
    auto moscow = value->withOffsetSameInstant(time::MoscowZone::offsetAtInstant(value->epochSecond()));
    return time::toIsoString(moscow.dateTime.date);
}

time::OffsetDateTime OffsetDateTimeDateAdapter::obtain(const datetext::DateFields& fields) {
    std::int32_t offset = fields.offsetSeconds ? *fields.offsetSeconds : time::MoscowZone::offsetAtDate(fields.date);
    return time::OffsetDateTime{time::LocalDateTime{fields.date, {}}, offset};
}

}  // namespace common::utils
