#include "common/utils/BooleanAdapter.h"

#include "common/utils/DateTimeText.h"

#include <stdexcept>

namespace common::utils {

namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

}  // namespace

bool BooleanAdapter::unmarshal(std::optional<std::string_view> text) {
    std::string_view t = datetext::trimControl(text.value_or(std::string_view{}));
    if (equalsIgnoreCase(t, "true") || t == "1") return true;
    if (equalsIgnoreCase(t, "false") || t == "0") return false;
    throw std::invalid_argument("String must be valid xs:boolean string");
}

std::optional<std::string> BooleanAdapter::marshal(std::optional<bool> value) {
    if (!value) return std::nullopt;
    return std::string(*value ? "1" : "0");
}

}  // namespace common::utils
