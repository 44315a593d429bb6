#pragma once

#include "app/Environment.h"

#include <map>
#include <string>

namespace mirt::config::testing {

// An environment that holds exactly the given variables.
inline app::Environment environmentOf(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace mirt::config::testing
