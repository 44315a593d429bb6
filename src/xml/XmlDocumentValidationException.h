#pragma once

#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/XmlValidationError.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mirt::xml {

// A document read to its end with at least one schema problem: how many, and the first of them
// in reported order (as many as the check keeps).
class XmlDocumentValidationException : public XmlDocumentUnmarshalException {
public:
    XmlDocumentValidationException(const std::string& message, std::vector<XmlValidationError> firstErrors,
                                   std::size_t errorCount)
        : XmlDocumentUnmarshalException(message, nullptr), errors_(std::move(firstErrors)), errorCount_(errorCount) {}

    const std::vector<XmlValidationError>& errors() const noexcept { return errors_; }
    std::size_t errorCount() const noexcept { return errorCount_; }

private:
    std::vector<XmlValidationError> errors_;
    std::size_t errorCount_;
};

}  // namespace mirt::xml
