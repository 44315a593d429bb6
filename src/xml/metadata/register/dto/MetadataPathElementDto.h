#pragma once

#include "common/record/Record.h"

namespace xml::metadata::register_::dto {

// One step of an element path: path-table attribute name and position.
#define MIRT_METADATA_PATH_ELEMENT_DTO_FIELDS(F) \
    F(std::optional<std::string>, name)       \
    F(std::optional<std::int32_t>, position) 

struct MetadataPathElementDto {
    MIRT_METADATA_PATH_ELEMENT_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(MetadataPathElementDto)
};

}  // namespace xml::metadata::register_::dto
