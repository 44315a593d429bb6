#pragma once

#include <any>
#include <memory>

#include "validation/core/document/DocumentElementMetadata.h"

namespace validation::core::validators {

// A value under test with the line and path of its element.
struct ValidationObject {
    std::any value;
    std::shared_ptr<const document::DocumentElementMetadata> meta;
    bool isStringValue = false;
};

}  // namespace validation::core::validators
