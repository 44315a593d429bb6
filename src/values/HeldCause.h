#pragma once

#include <exception>

namespace mirt::values {

// A failure that holds the failure beneath it as a pointer rather than as a nested exception;
// the log reads the reason there as it reads a nested one.
class HeldCause {
public:
    virtual const std::exception_ptr& cause() const noexcept = 0;

protected:
    ~HeldCause() = default;
};

}  // namespace mirt::values
