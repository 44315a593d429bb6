/*
 * Plain value type of optional texts, so a missing value stays distinct from an empty one.
 */
#pragma once

#include <optional>
#include <string>

namespace mirt::protocol {

// The employer part of the protocol input.
struct InsurerData {
    std::optional<std::string> insurerRegNum{};
    std::optional<std::string> insurerShortName{};
    std::optional<std::string> insurerFullName{};
    std::optional<std::string> insurerInn{};
    std::optional<std::string> insurerKpp{};
    std::optional<std::string> insurerAddress{};

    // Compares member by member; two missing texts count as equal.
    bool operator==(const InsurerData&) const = default;
};

}  // namespace mirt::protocol
