/*
 * Renders a query and a get request as one-line text, with valueText supplying the text of their
 * fields.
 */
#include "mdm/core/request/Query.h"

#include "common/record/ValueText.h"
#include "mdm/core/request/MdmRequest.h"

namespace mdm::core::request {

using common::record::valueText;

std::string Query::toString() const {
    // The first three values stand in quotes, the two flags bare; the layout's only space precedes
    // isSystem.
    return "{\"field\":\"" + valueText(field) + "\",\"op\":\"" + valueText(operator_) + "\",\"value\":\"" +
           valueText(value) + "\",\"useFulltext\":" + valueText(useFulltext) + ", \"isSystem\":" + valueText(isSystem) +
           "}";
}

std::string MdmRequestGetBuilder::toString() const {
    return "MdmRequestGetBuilder{key='" + valueText(key) + "', value='" + valueText(value) + "', targetFieldName='" +
           valueText(targetFieldName) + "'}";
}

}  // namespace mdm::core::request
