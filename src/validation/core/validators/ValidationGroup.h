#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace validation::core::validators {

// One check block of the protocol; the parent is never set.
struct ValidationGroup {
    std::optional<std::string> name;
    std::shared_ptr<const ValidationGroup> parent;

    bool operator==(const ValidationGroup& other) const;
    // (59 + h(name)) * 59 + h(parent), 43 for an absent part.
    std::int32_t hashCode() const;
};

struct ValidationGroupHash {
    std::size_t operator()(const ValidationGroup& g) const { return static_cast<std::uint32_t>(g.hashCode()); }
};

}  // namespace validation::core::validators
