#include "common/utils/LocalDateAdapter.h"

#include "common/text/Trim.h"

namespace common::utils {

std::optional<time::LocalDate> LocalDateAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view trimmed = common::text::trimControl(*text);
    if (trimmed.empty()) return std::nullopt;
    return extract(datetext::readDate(trimmed));
}

std::optional<std::string> LocalDateAdapter::marshal(const std::optional<time::LocalDate>& date) {
    if (!date) return std::nullopt;
    return time::toIsoString(*date);
}

time::LocalDate LocalDateAdapter::extract(const datetext::DateFields& fields) {
    // An offset says where the day was written, not a different day: moving
    // 00:00 at the offset into Moscow time would put dates east of Moscow on
    // the day before.
    return fields.date;
}

}  // namespace common::utils
