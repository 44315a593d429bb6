/*
 * Renders requests as one line of name=value pairs, writing null for an empty optional.
 */
#include "validation/core/request/AdditionalDataRequest.h"

namespace validation::core::request {

namespace {
// The caller's name carries the separator and equals sign: ", inn=" with the value "77" appends ",
// inn=77".
template <class T>
void field(std::string& out, const char* name, const std::optional<T>& v) {
    out += name;
    // The constexpr branch is required because std::to_string does not accept a std::string.
    if (!v) out += "null";
    else if constexpr (std::is_same_v<T, std::string>) out += *v;
    else out += std::to_string(*v);
}
}  // namespace

std::string AdditionalDataRequest::toString() const {
    return std::string{"AdditionalDataRequest(id="} + id.value_or("null") + ")";
}

// Prints the fields this type declares; the inherited id, documentId and processId do not appear.
std::string InsurerInfoExistsRequest::toString() const {
    std::string out = "InsurerInfoExistsRequest(";
    field(out, "tlkDocId=", tlkDocId);
    field(out, ", singleRegNumber=", singleRegNumber);
    field(out, ", zmtRegNumber=", zmtRegNumber);
    field(out, ", inn=", inn);
    out += ")";
    return out;
}

std::string EfsOssPeriodRequest::toString() const {
    std::string out = "EfsOssPeriodRequest(";
    field(out, "regNumber=", regNumber);
    field(out, ", ossPeriodYear=", ossPeriodYear);
    field(out, ", ossPeriodCode=", ossPeriodCode);
    field(out, ", correctionNumber=", correctionNumber);
    field(out, ", efsId=", efsId);
    out += ")";
    return out;
}

}  // namespace validation::core::request
