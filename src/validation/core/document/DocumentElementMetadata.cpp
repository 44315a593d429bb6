/*
 * Renders an element's line, path and name as one text, with "null" for an empty value and a fixed
 * "id=null".
 */
#include "validation/core/document/DocumentElementMetadata.h"

namespace validation::core::document {

std::string DocumentElementMetadataImpl::toString() const {
    std::string s = "DocumentElementMetadataImpl(id=null, line=";
    s += line_ ? std::to_string(*line_) : "null";
    s += ", path=";
    s += path_.value_or("null");
    s += ", name=";
    s += name_.value_or("null");
    s += ")";
    return s;
}

}  // namespace validation::core::document
