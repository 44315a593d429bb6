#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace mirt::values {

// Failure to read a date or date-time text: "Text '...' could not be parsed at
// index N", "... could not be parsed, unparsed text found at index N" or
// "... could not be parsed: <invalid field>". Index in UTF-16 units from 0.
class DateTimeParseException : public std::runtime_error {
public:
    DateTimeParseException(const std::string& message, std::string parsedText, std::size_t errorIndex)
        : std::runtime_error(message), parsedText_(std::move(parsedText)), errorIndex_(errorIndex) {}

    const std::string& parsedText() const { return parsedText_; }
    std::size_t errorIndex() const { return errorIndex_; }

private:
    std::string parsedText_;
    std::size_t errorIndex_;
};

}  // namespace mirt::values
