#pragma once

#include <array>
#include <string_view>

namespace mirt::values::enums {

// The file-level checks a reading failure reports.
enum class XmlValidationInfo {
    CORRECT_XML,
    CORRECT_XSD_SCHEMA,
    CORRECT_SIGNATURE,
};

inline constexpr std::array<XmlValidationInfo, 3> kXmlValidationInfos{
    XmlValidationInfo::CORRECT_XML, XmlValidationInfo::CORRECT_XSD_SCHEMA, XmlValidationInfo::CORRECT_SIGNATURE};

std::string_view validationCode(XmlValidationInfo info);         // "АФ.КСФ.1.1"
std::string_view validationDescription(XmlValidationInfo info);  // the requirement text
std::string_view validationGroup(XmlValidationInfo info);        // the title of the check block
int errorCode(XmlValidationInfo info);                           // result code when the check fails
std::string_view name(XmlValidationInfo info);                   // "CORRECT_XML"

}  // namespace mirt::values::enums
