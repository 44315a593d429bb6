#pragma once

#include <stdexcept>
#include <string>

namespace mirt::values {

// Base of the business failures that the check of one report turns into a protocol entry.
class BusinessException : public std::runtime_error {
public:
    explicit BusinessException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mirt::values
