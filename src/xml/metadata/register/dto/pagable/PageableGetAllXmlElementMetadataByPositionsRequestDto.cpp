/*
 * Builds the record methods of the by-positions request from the header's field list, whose order
 * the macro receives unchanged.
 */
#include "xml/metadata/register/dto/pagable/PageableGetAllXmlElementMetadataByPositionsRequestDto.h"

#include "common/record/RecordImpl.h"

namespace xml::metadata::register_::dto::pagable {

MIRT_RECORD_DEFINE(PageableGetAllXmlElementMetadataByPositionsRequestDto, MIRT_PAGEABLE_GET_ALL_XML_ELEMENT_METADATA_BY_POSITIONS_REQUEST_DTO_FIELDS)

}  // namespace xml::metadata::register_::dto::pagable
