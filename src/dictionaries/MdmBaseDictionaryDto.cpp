/*
 * Renders the fields common to all dictionary rows as one line of text, with "null" for each
 * absent value.
 */
#include "dictionaries/MdmBaseDictionaryDto.h"

#include <fmt/format.h>

namespace mirt::dictionaries {

namespace {

std::string text(const std::optional<std::string>& v) { return v ? *v : std::string("null"); }

std::string text(const std::optional<std::chrono::year_month_day>& v) {
    if (!v) return "null";
    // Zero padding gives a fixed width for four-digit years: year 2024, month 3, day 5 becomes
    // "2024-03-05". The casts are needed because the chrono types convert to numbers only
    // explicitly.
    return fmt::format("{:04}-{:02}-{:02}", int(v->year()), unsigned(v->month()), unsigned(v->day()));
}

}  // namespace

std::string toString(const MdmBaseDictionaryDto& dto) {
    return "MdmBaseDictionaryDto(id=" + (dto.id ? std::to_string(*dto.id) : std::string("null")) +
           ", recordKey=" + text(dto.recordKey) + ", name=" + text(dto.name) + ", startDate=" + text(dto.startDate) +
           ", endDate=" + text(dto.endDate) + ", created=" + text(dto.created) + ", changed=" + text(dto.changed) + ")";
}

}  // namespace mirt::dictionaries
