#include "xml/metadata/register/dto/pagable/PageableGetAllXmlElementMetadataRequestDto.h"

#include "common/record/RecordImpl.h"

namespace xml::metadata::register_::dto::pagable {

MIRT_RECORD_DEFINE(PageableGetAllXmlElementMetadataRequestDto, MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_REQUEST_DTO_FIELDS)

}  // namespace xml::metadata::register_::dto::pagable
