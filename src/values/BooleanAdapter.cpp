/*
 * Converts between xs:boolean text and bool; a round trip normalises, as "TRUE" reads as true and
 * is written "1".
 */
#include "values/BooleanAdapter.h"

#include "values/AsciiCase.h"
#include "values/Trim.h"
#include "values/DateTimeText.h"

#include <stdexcept>

namespace mirt::values {

bool BooleanAdapter::unmarshal(std::optional<std::string_view> text) {
    // An absent text becomes an empty one, which matches no literal and reaches the throw.
    std::string_view t = values::trimControl(text.value_or(std::string_view{}));
    if (values::equalsIgnoreAsciiCase(t, "true") || t == "1") return true;
    if (values::equalsIgnoreAsciiCase(t, "false") || t == "0") return false;
    throw std::invalid_argument("String must be valid xs:boolean string");
}

std::optional<std::string> BooleanAdapter::marshal(std::optional<bool> value) {
    if (!value) return std::nullopt;
    return std::string(*value ? "1" : "0");
}

}  // namespace mirt::values
