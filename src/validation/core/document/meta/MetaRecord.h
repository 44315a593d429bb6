#pragma once

#include <memory>

#include "xml/metadata/register/dto/XmlElementMetadataDto.h"

namespace validation::core::document::meta {

using XmlElementMetadataDto = ::xml::metadata::register_::dto::XmlElementMetadataDto;

// A stored element-metadata record with the holder that keeps the stored report alive.
struct MetaRecord {
    const XmlElementMetadataDto* dto = nullptr;
    std::shared_ptr<const void> owner;

    explicit operator bool() const { return dto != nullptr; }
    const XmlElementMetadataDto* operator->() const { return dto; }
};

}  // namespace validation::core::document::meta
