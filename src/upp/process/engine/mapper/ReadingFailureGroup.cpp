/*
 * Builds a protocol block from a check constant and one error, nesting the error in a result and
 * the result in a group.
 */
#include "upp/process/engine/mapper/ReadingFailureGroup.h"

#include <string>

namespace efs1::xml::engine::mapper {

upp::register_::dto::ValidationGroupDto readingFailureGroup(common::enums::XmlValidationInfo info,
                                                            const upp::register_::dto::ValidationErrorDto& error) {
    using namespace upp::register_::dto;
    // Code, description and result code all derive from info, so they cannot disagree. errorCount
    // is set by hand and must match the one-element error list.
    ValidationResultDto result{
        .uppId = 1,
        .validationCode = std::string(common::enums::validationCode(info)),
        .description = std::string(common::enums::validationDescription(info)),
        .resultCode = common::enums::errorCode(info),
        .validationErrors = std::vector<ValidationErrorDto>{error},
        .errorCount = 1,
    };
    // The group name comes from the same info, which keeps the check under its own group.
    return ValidationGroupDto{
        .uppId = 1,
        .name = std::string(common::enums::validationGroup(info)),
        .validationResults = std::vector<ValidationResultDto>{std::move(result)},
    };
}

}  // namespace efs1::xml::engine::mapper
