#pragma once

#include "values/HeldCause.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace mirt::xml {

// A document could not be read to its end (or into records); carries the failure that caused it.
class XmlDocumentUnmarshalException : public std::runtime_error, public values::HeldCause {
public:
    XmlDocumentUnmarshalException(const std::string& message, std::exception_ptr cause)
        : std::runtime_error(message), cause_(std::move(cause)) {}

    const std::exception_ptr& cause() const noexcept override { return cause_; }

private:
    std::exception_ptr cause_;
};

}  // namespace mirt::xml
