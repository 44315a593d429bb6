#pragma once

#include <stdexcept>
#include <string>

namespace mirt::app {

// The two reading failures that still get a protocol: a document that is not well-formed or
// of no recognised format (XML), or one that breaks its schema (XSD).
enum class ReadingFailureKind { XML, XSD };

// Raised by the reading stage for those failures; any other failure ends the check.
class ReadingFailure : public std::runtime_error {
public:
    ReadingFailure(ReadingFailureKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    ReadingFailureKind kind() const { return kind_; }

private:
    ReadingFailureKind kind_;
};

// The failure out of a check that did not end with a protocol; its cause is nested.
class CheckFailedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mirt::app
