/*
 * Applies the shared record macro to the request's field list, so the fields aren't spelled out
 * again here.
 */
#include "xml/metadata/register/dto/getAll/GetAllXmlElementMetadataRequestDto.h"

#include "common/record/RecordImpl.h"

namespace xml::metadata::register_::dto::getAll {

MIRT_RECORD_DEFINE(GetAllXmlElementMetadataRequestDto, MIRT_GET_ALL_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS)

}  // namespace xml::metadata::register_::dto::getAll
