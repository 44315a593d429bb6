/*
 * Prefers the held element over the stored fields when giving the name, and prints line, path and
 * name as one text.
 */
#include "model/DocumentElementMetadata.h"

namespace mirt::model {

std::optional<std::string> DocumentElementMetadataImpl::name() const {
    // Only the three-part constructor fills name_.
    if (!element_) return name_;
    const auto& n = element_.name();
    return n ? std::optional<std::string>(n->str()) : std::nullopt;
}

std::string DocumentElementMetadataImpl::toString() const {
    std::string s = "DocumentElementMetadataImpl(id=null, line=";
    s += line_ ? std::to_string(*line_) : "null";
    s += ", path=";
    // Absent parts print as the word null.
    s += path().value_or("null");
    s += ", name=";
    s += name().value_or("null");
    s += ")";
    return s;
}

}  // namespace mirt::model
