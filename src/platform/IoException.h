#pragma once

#include <stdexcept>
#include <string>

namespace mirt::platform {

// An input-output failure; `cause` is the message of the underlying failure.
class IoException : public std::runtime_error {
public:
    IoException(const std::string& message, std::string cause)
        : std::runtime_error(message), cause_(std::move(cause)) {}
    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

}  // namespace mirt::platform
