#include "protocol/ReadingFailureGroup.h"

#include <string>

namespace mirt::protocol {

engine::results::ValidationGroupDto readingFailureGroup(values::enums::XmlValidationInfo info,
                                                        const engine::results::ValidationErrorDto& error) {
    using namespace engine::results;
    ValidationResultDto result{
        .uppId = 1,
        .validationCode = std::string(values::enums::validationCode(info)),
        .description = std::string(values::enums::validationDescription(info)),
        .resultCode = values::enums::errorCode(info),
        .validationErrors = std::vector<ValidationErrorDto>{error},
        .errorCount = 1,
    };
    return ValidationGroupDto{
        .uppId = 1,
        .name = std::string(values::enums::validationGroup(info)),
        .validationResults = std::vector<ValidationResultDto>{std::move(result)},
    };
}

}  // namespace mirt::protocol
