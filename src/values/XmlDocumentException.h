#pragma once

#include "values/BusinessException.h"

namespace mirt::values {

// The file is not a well-formed report of a supported format.
class XmlDocumentException : public values::BusinessException {
public:
    using BusinessException::BusinessException;
};

}  // namespace mirt::values
