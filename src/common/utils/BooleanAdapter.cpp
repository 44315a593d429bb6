/*
 * Reads xs:boolean text in any letter case and writes it as a digit, so "TRUE" comes back as "1".
 */
#include "common/utils/BooleanAdapter.h"

#include "common/text/AsciiCase.h"
#include "common/text/Trim.h"
#include "common/utils/DateTimeText.h"

#include <stdexcept>

namespace common::utils {

bool BooleanAdapter::unmarshal(std::optional<std::string_view> text) {
    // Absent text is treated as empty, matches none of the accepted spellings and throws, whereas
    // marshal passes absence through.
    std::string_view t = common::text::trimControl(text.value_or(std::string_view{}));
    if (text::equalsIgnoreAsciiCase(t, "true") || t == "1") return true;
    if (text::equalsIgnoreAsciiCase(t, "false") || t == "0") return false;
    throw std::invalid_argument("String must be valid xs:boolean string");
}

std::optional<std::string> BooleanAdapter::marshal(std::optional<bool> value) {
    if (!value) return std::nullopt;
    return std::string(*value ? "1" : "0");
}

}  // namespace common::utils
