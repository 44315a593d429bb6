/*
 * Builds the single-element request's record methods from its field list, so a field added there
 * reaches them too.
 */
#include "xml/metadata/register/dto/getOne/GetOneXmlElementMetadataRequestDto.h"

#include "common/record/RecordImpl.h"

namespace xml::metadata::register_::dto::getOne {

MIRT_RECORD_DEFINE(GetOneXmlElementMetadataRequestDto, MIRT_GET_ONE_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS)

}  // namespace xml::metadata::register_::dto::getOne
