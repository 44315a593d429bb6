#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rules/framework/InfoText.h"

namespace mirt::rules::framework {

struct ValidationGroup;

// The parent of a group; no part of the system sets one.
struct ValidationGroupParent : std::shared_ptr<const ValidationGroup> {
    ValidationGroupParent() = default;
    ValidationGroupParent(std::nullopt_t) {}
    explicit ValidationGroupParent(std::shared_ptr<const ValidationGroup> p)
        : std::shared_ptr<const ValidationGroup>(std::move(p)) {}
};

// One check block of the protocol.
struct ValidationGroup {
    InfoText name;
    ValidationGroupParent parent;

    bool operator==(const ValidationGroup& other) const;
    // (59 + h(name)) * 59 + h(parent), 43 for an absent part.
    std::int32_t hashCode() const;
};

struct ValidationGroupHash {
    std::size_t operator()(const ValidationGroup& g) const { return static_cast<std::uint32_t>(g.hashCode()); }
};

}  // namespace mirt::rules::framework
