#pragma once

#include <stdexcept>

namespace mirt::dictionaries {

// A value that must be present is absent (an unset flag of a request, an absent entry).
class MissingValueError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace mirt::dictionaries
