#include "mirt/process/XmlXsdErrorCreator.h"

namespace mirt::process {

namespace {

struct ReadingFailureCheck {
    const char* validationCode;
    const char* validationDescription;
    const char* validationGroup;
    std::int32_t errorCode;
};

constexpr ReadingFailureCheck kCorrectXml{"АФ.КСФ.1.1", "Проверяемый файл должен быть корректно заполненным XML-документом",
                                          "Проверка файла на well-formed", 50};
constexpr ReadingFailureCheck kCorrectXsdSchema{"АФ.СХ.1.1", "Проверяемый файл должен соответствовать XSD-схеме",
                                                "Проверка файла на соответствие xsd-схеме", 50};

}  // namespace

upp::register_::dto::ValidationGroupDto XmlXsdErrorCreator::createValidationGroup(
    const upp::register_::dto::ValidationErrorDto& error) const {
    const ReadingFailureCheck& check = error.objectValue == std::optional<std::string>("XSD") ? kCorrectXsdSchema : kCorrectXml;
    upp::register_::dto::ValidationResultDto result;
    result.uppId = 1;
    result.validationCode = check.validationCode;
    result.description = check.validationDescription;
    result.resultCode = check.errorCode;
    result.validationErrors = std::vector<upp::register_::dto::ValidationErrorDto>{error};
    result.errorCount = 1;
    upp::register_::dto::ValidationGroupDto group;
    group.uppId = 1;
    group.name = check.validationGroup;
    group.validationResults = std::vector<upp::register_::dto::ValidationResultDto>{std::move(result)};
    return group;
}

}  // namespace mirt::process
