#pragma once

#include "base/api/exception/BusinessException.h"

namespace common::exception {

// The file is not a well-formed report of a supported format.
class XmlDocumentException : public base::api::exception::BusinessException {
public:
    using BusinessException::BusinessException;
};

}  // namespace common::exception
