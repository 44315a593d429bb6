#pragma once

#include "xml/metadata/register/dto/XmlElementMetadataDto.h"

#include <memory>

namespace xml::metadata::register_::dto::getOne {

// One stored record, or none; `owner` keeps the stored report alive.
struct GetOneXmlElementMetadataResponseDto {
    const XmlElementMetadataDto* xmlElementMetadata = nullptr;
    std::shared_ptr<const void> owner;
};

}  // namespace xml::metadata::register_::dto::getOne
