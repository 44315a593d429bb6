#pragma once

#include "base/api/exception/BusinessException.h"

namespace common::exception {

// The report fails the schema set of its format.
class XsdDocumentException : public base::api::exception::BusinessException {
public:
    using BusinessException::BusinessException;
};

}  // namespace common::exception
