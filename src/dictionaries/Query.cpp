/*
 * Builds the text forms of a filter condition and of a failed lookup.
 */
#include "dictionaries/Query.h"

#include "values/ValueText.h"
#include "dictionaries/MdmRequest.h"

namespace mirt::dictionaries {

using values::valueText;

// This text becomes part of the cache key through getStringQuery, so a change in spacing or field
// order changes the keys.
std::string Query::toString() const {
    return "{\"field\":\"" + valueText(field) + "\",\"op\":\"" + valueText(operator_) + "\",\"value\":\"" +
           valueText(value) + "\",\"useFulltext\":" + valueText(useFulltext) + ", \"isSystem\":" + valueText(isSystem) +
           "}";
}

std::string MdmRequestGetBuilder::toString() const {
    // The query list is left out.
    return "MdmRequestGetBuilder{key='" + valueText(key) + "', value='" + valueText(value) + "', targetFieldName='" +
           valueText(targetFieldName) + "'}";
}

}  // namespace mirt::dictionaries
