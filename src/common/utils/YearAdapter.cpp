/*
 * Carries a year as text, without checking that it is a number.
 */
#include "common/utils/YearAdapter.h"

#include "common/text/Trim.h"
#include "common/utils/DateTimeText.h"

namespace common::utils {

std::optional<std::string> YearAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    // Text that trims to nothing gives an empty string, not an absent value; marshal turns that
    // into absence.
    return std::string(common::text::trimControl(*text));
}

std::optional<std::string> YearAdapter::marshal(std::optional<std::string_view> text) {
    if (!text || text->empty()) return std::nullopt;
    return std::string(*text);
}

}  // namespace common::utils
