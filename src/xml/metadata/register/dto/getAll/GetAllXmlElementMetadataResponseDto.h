#pragma once

#include "xml/metadata/register/dto/XmlElementMetadataDto.h"

#include <memory>
#include <vector>

namespace xml::metadata::register_::dto::getAll {

// Stored records, not copies; `owner` keeps the stored report alive.
struct GetAllXmlElementMetadataResponseDto {
    std::vector<const XmlElementMetadataDto*> xmlElementMetadata;
    std::shared_ptr<const void> owner;
};

}  // namespace xml::metadata::register_::dto::getAll
