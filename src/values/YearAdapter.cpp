/*
 * Passes year text through as owned copies without checking that it is a year; blank text read in
 * becomes empty, which writing then drops.
 */
#include "values/YearAdapter.h"

#include "values/Trim.h"
#include "values/DateTimeText.h"

namespace mirt::values {

std::optional<std::string> YearAdapter::unmarshal(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return std::string(values::trimControl(*text));
}

std::optional<std::string> YearAdapter::marshal(std::optional<std::string_view> text) {
    if (!text || text->empty()) return std::nullopt;
    return std::string(*text);
}

}  // namespace mirt::values
