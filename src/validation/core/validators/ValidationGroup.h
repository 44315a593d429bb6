#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace validation::core::validators {

// One check block; two groups are the same when their names are.
struct ValidationGroup {
    std::optional<std::string> name;
    std::optional<std::string> parent;  // never set

    bool operator==(const ValidationGroup& other) const { return name == other.name; }
};

struct ValidationGroupHash {
    std::size_t operator()(const ValidationGroup& g) const {
        return g.name ? std::hash<std::string>{}(*g.name) : 0;
    }
};

}  // namespace validation::core::validators
