#pragma once

#include "app/Environment.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace mirt::app {

// A value of the settings that cannot be read or converted; stops the start.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces every "${NAME:default}" in text: the variable NAME (up to the first ":") when it is
// set, else the default (the rest up to the next "}", blanks and colons included). A
// placeholder without ":" whose variable is not set, or one without "}", is a SettingsError.
std::string resolvePlaceholders(std::string_view text, const Environment& environment);

}  // namespace mirt::app
