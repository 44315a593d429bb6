#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirt::app {

// Lookup of an environment variable; absent when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment.
Environment processEnvironment();

}  // namespace mirt::app
