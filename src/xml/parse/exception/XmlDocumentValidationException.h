#pragma once

#include "xml/parse/exception/XmlDocumentUnmarshalException.h"
#include "xml/parse/exception/XmlValidationError.h"

#include <string>
#include <vector>

namespace xml::parse::exception {

// A document read to its end with at least one schema problem; the problems in reported order.
class XmlDocumentValidationException : public XmlDocumentUnmarshalException {
public:
    XmlDocumentValidationException(const std::string& message, std::vector<XmlValidationError> errors)
        : XmlDocumentUnmarshalException(message, nullptr), errors_(std::move(errors)) {}

    const std::vector<XmlValidationError>& errors() const noexcept { return errors_; }

private:
    std::vector<XmlValidationError> errors_;
};

}  // namespace xml::parse::exception
