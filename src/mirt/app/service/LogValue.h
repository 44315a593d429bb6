#pragma once

#include <optional>
#include <string>
#include <type_traits>

namespace mirt::app::service {

// A log argument of an optional value: the value, or "null" when absent.
template <class T>
std::string shown(const std::optional<T>& value) {
    if (!value) return "null";
    if constexpr (std::is_same_v<T, std::string>) return *value;
    else return std::to_string(*value);
}

}  // namespace mirt::app::service
