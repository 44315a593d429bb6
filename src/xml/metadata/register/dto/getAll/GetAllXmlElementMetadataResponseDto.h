#pragma once

#include "xml/metadata/ElementPositionIndex.h"

#include <memory>
#include <vector>

namespace xml::metadata::register_::dto::getAll {

// Entries of the element positions (numbers into the index's positions), not copies; the index
// keeps the report alive.
struct GetAllXmlElementMetadataResponseDto {
    std::vector<std::uint32_t> xmlElementMetadata;
    std::shared_ptr<const ::xml::metadata::ElementPositionIndex> index;
};

}  // namespace xml::metadata::register_::dto::getAll
