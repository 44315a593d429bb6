#pragma once

#include "values/BusinessException.h"

namespace mirt::values {

// The report fails the schema set of its format.
class XsdDocumentException : public values::BusinessException {
public:
    using BusinessException::BusinessException;
};

}  // namespace mirt::values
