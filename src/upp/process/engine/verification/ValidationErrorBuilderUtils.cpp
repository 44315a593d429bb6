/*
 * Builds the fixed error records for a document that failed to be read; both builders share one
 * helper and differ only in objectValue.
 */
#include "upp/process/engine/verification/ValidationErrorBuilderUtils.h"

namespace efs1::xml::engine::verification {

namespace {
upp::register_::dto::ValidationErrorDto fileError(const char* objectValue) {
    // Fields not named here keep their defaults.
    return {.lineNumber = 1, .path = "/", .objectValue = objectValue, .position = 1};
}
}  // namespace

upp::register_::dto::ValidationErrorDto ValidationErrorBuilderUtils::buildXmlError() { return fileError("XML"); }

upp::register_::dto::ValidationErrorDto ValidationErrorBuilderUtils::buildXsdError() { return fileError("XSD"); }

}  // namespace efs1::xml::engine::verification
