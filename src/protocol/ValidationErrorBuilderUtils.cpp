/*
 * Builds fixed error records that differ only in their object value, which XmlXsdErrorCreator
 * compares with "XSD" to choose the check.
 */
#include "protocol/ValidationErrorBuilderUtils.h"

namespace mirt::protocol {

namespace {
engine::results::ValidationErrorDto fileError(const char* objectValue) {
    return {.lineNumber = 1, .path = "/", .objectValue = objectValue, .position = 1};
}
}  // namespace

engine::results::ValidationErrorDto ValidationErrorBuilderUtils::buildXmlError() { return fileError("XML"); }

engine::results::ValidationErrorDto ValidationErrorBuilderUtils::buildXsdError() { return fileError("XSD"); }

}  // namespace mirt::protocol
