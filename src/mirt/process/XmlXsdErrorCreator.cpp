/*
 * Turns a reading error into a check block by choosing the check from the error's object value and
 * leaving the block itself to readingFailureGroup.
 */
#include "mirt/process/XmlXsdErrorCreator.h"

#include "common/enums/XmlValidationInfo.h"
#include "upp/process/engine/mapper/ReadingFailureGroup.h"

namespace mirt::process {

upp::register_::dto::ValidationGroupDto XmlXsdErrorCreator::createValidationGroup(
    const upp::register_::dto::ValidationErrorDto& error) const {
    using common::enums::XmlValidationInfo;
    // The match is exact, and an absent objectValue compares unequal, so it falls to CORRECT_XML.
    const XmlValidationInfo check = error.objectValue == std::optional<std::string>("XSD")
                                        ? XmlValidationInfo::CORRECT_XSD_SCHEMA
                                        : XmlValidationInfo::CORRECT_XML;
    return efs1::xml::engine::mapper::readingFailureGroup(check, error);
}

}  // namespace mirt::process
