/*
 * Answers questions about a file-level check from one constant table, with the enum value as the
 * row index.
 */
#include "values/enums/XmlValidationInfo.h"

#include <cstddef>

namespace mirt::values::enums {

namespace {
struct Row {
    std::string_view name;
    std::string_view code;
    std::string_view description;
    std::string_view group;
    int errorCode;
};

// Keep the enum's order: CORRECT_SIGNATURE is 2 and reads the third row.
constexpr Row kRows[] = {
    {"CORRECT_XML", "АФ.КСФ.1.1", "Проверяемый файл должен быть корректно заполненным XML-документом",
     "Проверка файла на well-formed", 50},
    {"CORRECT_XSD_SCHEMA", "АФ.СХ.1.1", "Проверяемый файл должен соответствовать XSD-схеме",
     "Проверка файла на соответствие xsd-схеме", 50},
    {"CORRECT_SIGNATURE", "АФ.ЭП.1.1", "Электронная подпись должна быть корректной",
     "Проверка корректности электронной подписи", 50},
};

// The index is not checked, so info must be a declared constant; the table is static, so the
// reference stays valid.
const Row& row(XmlValidationInfo info) { return kRows[static_cast<std::size_t>(info)]; }
}  // namespace

std::string_view validationCode(XmlValidationInfo info) { return row(info).code; }
std::string_view validationDescription(XmlValidationInfo info) { return row(info).description; }
std::string_view validationGroup(XmlValidationInfo info) { return row(info).group; }
// All three rows hold 50, so this number alone does not tell which check failed.
int errorCode(XmlValidationInfo info) { return row(info).errorCode; }
std::string_view name(XmlValidationInfo info) { return row(info).name; }

}  // namespace mirt::values::enums
