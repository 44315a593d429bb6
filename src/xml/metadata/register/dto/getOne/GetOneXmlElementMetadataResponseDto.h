#pragma once

#include "xml/metadata/ElementPositionIndex.h"

namespace xml::metadata::register_::dto::getOne {

// One entry of the element positions, or none.
struct GetOneXmlElementMetadataResponseDto {
    ::xml::metadata::ElementPositionRef xmlElementMetadata;
};

}  // namespace xml::metadata::register_::dto::getOne
