#include "values/LocalDateAdapter.h"

#include "values/Trim.h"

namespace mirt::values {

std::optional<values::LocalDate> LocalDateAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view trimmed = values::trimControl(*text);
    if (trimmed.empty()) return std::nullopt;
    return extract(datetext::readDate(trimmed));
}

std::optional<std::string> LocalDateAdapter::marshal(const std::optional<values::LocalDate>& date) {
    if (!date) return std::nullopt;
    return values::toIsoString(*date);
}

values::LocalDate LocalDateAdapter::extract(const datetext::DateFields& fields) {
    // An offset says where the day was written, not a different day: moving
    // 00:00 at the offset into Moscow time would put dates east of Moscow on
    // the day before.
    return fields.date;
}

}  // namespace mirt::values
