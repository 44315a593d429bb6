#pragma once

#include <stdexcept>

namespace mirt::values {

// An operation called when the state it needs is missing ("Нет отчёта в памяти").
class IllegalStateException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mirt::values
