/*
 * Picks the check of a reading failure from the error's object value and leaves building the group
 * to readingFailureGroup.
 */
#include "protocol/XmlXsdErrorCreator.h"

#include "values/enums/XmlValidationInfo.h"
#include "protocol/ReadingFailureGroup.h"

namespace mirt::protocol {

engine::results::ValidationGroupDto XmlXsdErrorCreator::createValidationGroup(
    const engine::results::ValidationErrorDto& error) const {
    using values::enums::XmlValidationInfo;
    // The match is exact: an absent value or "xsd" selects CORRECT_XML.
    const XmlValidationInfo check = error.objectValue == std::optional<std::string>("XSD")
                                        ? XmlValidationInfo::CORRECT_XSD_SCHEMA
                                        : XmlValidationInfo::CORRECT_XML;
    return protocol::readingFailureGroup(check, error);
}

}  // namespace mirt::protocol
