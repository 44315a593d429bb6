#pragma once

#include <any>
#include <memory>
#include <string>

#include "validation/core/document/DocumentElementMetadata.h"

namespace validation::core::validators {

// A value under test with the line and path of its element. An absent value is an empty any;
// texts are std::string, dates LocalDate, amounts Decimal, model blocks shared pointers.
struct ValidationObject {
    std::any value;
    std::shared_ptr<const document::DocumentElementMetadata> meta;
    bool isStringValue = false;

    bool hasValue() const { return value.has_value(); }
    template <class T>
    const T* get() const { return std::any_cast<T>(&value); }

    // "ValidationObject(value=.., meta=.., isStringValue=..)"
    std::string toString() const;
};

}  // namespace validation::core::validators
