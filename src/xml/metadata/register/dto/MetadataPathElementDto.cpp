/*
 * Generates the out-of-line record methods of a path step from the header's field list.
 */
#include "xml/metadata/register/dto/MetadataPathElementDto.h"

#include "common/record/RecordImpl.h"

namespace xml::metadata::register_::dto {

MIRT_RECORD_DEFINE(MetadataPathElementDto, MIRT_METADATA_PATH_ELEMENT_DTO_FIELDS)

}  // namespace xml::metadata::register_::dto
