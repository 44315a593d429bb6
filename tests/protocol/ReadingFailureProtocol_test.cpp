/*
 * Checks what the protocol says about a file that could not be read: the error made for malformed
 * XML or a schema mismatch, the block a mapper wraps around it, and the texts of the file checks.
 * The first test sends the builder's errors through the mappers and compares whole structures; the
 * second asks the lookup functions of XmlValidationInfo directly. Both run over tables and name
 * the current row in a trace.
 */
#include "values/enums/XmlValidationInfo.h"
#include "protocol/XmlErrorMapper.h"
#include "protocol/XsdErrorMapper.h"
#include "protocol/ValidationErrorBuilderUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mirt::protocol::ValidationErrorBuilderUtils;
using mirt::values::enums::XmlValidationInfo;
using namespace mirt::engine::results;

TEST(ReadingFailureProtocol, OneBlockWithOneFailedCheckAndTheFileError) {
    const struct {
        const char* name;
        // Built separately from the group, so the bare error and the copy inside the mapped block
        // are compared each on its own.
        ValidationErrorDto error;
        ValidationGroupDto group;
        const char* objectValue;
        const char* blockName;
        const char* code;
        const char* description;
    } cases[] = {
        {"not well-formed", ValidationErrorBuilderUtils::buildXmlError(),
         mirt::protocol::XmlErrorMapper{}.toValidationGroupDto(ValidationErrorBuilderUtils::buildXmlError()), "XML",
         "Проверка файла на well-formed", "АФ.КСФ.1.1",
         "Проверяемый файл должен быть корректно заполненным XML-документом"},
        {"schema", ValidationErrorBuilderUtils::buildXsdError(),
         mirt::protocol::XsdErrorMapper{}.toValidationGroupDto(ValidationErrorBuilderUtils::buildXsdError()), "XSD",
         "Проверка файла на соответствие xsd-схеме", "АФ.СХ.1.1", "Проверяемый файл должен соответствовать XSD-схеме"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ValidationErrorDto expectedError{
            .lineNumber = 1, .path = "/", .objectValue = c.objectValue, .position = 1};
        EXPECT_EQ(c.error, expectedError);
        // Fields left out here keep their defaults, so a mapper that starts to fill another
        // compared field fails the test as well.
        const ValidationGroupDto expected{
            .uppId = 1,
            .name = c.blockName,
            .validationResults = std::vector<ValidationResultDto>{{
                .uppId = 1,
                .validationCode = c.code,
                .description = c.description,
                .resultCode = 50,
                .validationErrors = std::vector<ValidationErrorDto>{expectedError},
                .errorCount = 1,
            }},
        };
        EXPECT_EQ(c.group, expected);
    }
}

TEST(ReadingFailureProtocol, TheThreeFileChecks) {
    const struct {
        XmlValidationInfo info;
        const char* code;
        const char* group;
    } cases[] = {
        {XmlValidationInfo::CORRECT_XML, "АФ.КСФ.1.1", "Проверка файла на well-formed"},
        {XmlValidationInfo::CORRECT_XSD_SCHEMA, "АФ.СХ.1.1", "Проверка файла на соответствие xsd-схеме"},
        {XmlValidationInfo::CORRECT_SIGNATURE, "АФ.ЭП.1.1", "Проверка корректности электронной подписи"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(mirt::values::enums::validationCode(c.info), c.code);
        EXPECT_EQ(mirt::values::enums::validationGroup(c.info), c.group);
        // The same 50 stands as resultCode in the mapped blocks above, so the two tests must
        // change together.
        EXPECT_EQ(mirt::values::enums::errorCode(c.info), 50);
    }
    EXPECT_EQ(mirt::values::enums::validationDescription(XmlValidationInfo::CORRECT_SIGNATURE),
              "Электронная подпись должна быть корректной");
}

}  // namespace
