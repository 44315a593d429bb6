/*
 * Defines the stored record's methods from the same field list that declares its members.
 */
#include "xml/metadata/register/dto/XmlElementMetadataDto.h"

#include "common/record/RecordImpl.h"

namespace xml::metadata::register_::dto {

MIRT_RECORD_DEFINE(XmlElementMetadataDto, MIRT_XML_ELEMENT_METADATA_DTO_FIELDS)

}  // namespace xml::metadata::register_::dto
