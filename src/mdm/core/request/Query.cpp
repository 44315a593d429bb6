#include "mdm/core/request/Query.h"

#include "mdm/core/request/MdmRequest.h"

namespace mdm::core::request {

namespace {
std::string text(const std::optional<std::string>& v) { return v ? *v : std::string("null"); }
std::string text(const std::optional<bool>& v) { return v ? (*v ? "true" : "false") : "null"; }
}  // namespace

std::string Query::toString() const {
    return "{\"field\":\"" + text(field) + "\",\"op\":\"" + text(operator_) + "\",\"value\":\"" + text(value) +
           "\",\"useFulltext\":" + text(useFulltext) + ", \"isSystem\":" + text(isSystem) + "}";
}

std::string MdmRequestGetBuilder::toString() const {
    return "MdmRequestGetBuilder{key='" + text(key) + "', value='" + text(value) + "', targetFieldName='" +
           text(targetFieldName) + "'}";
}

}  // namespace mdm::core::request
