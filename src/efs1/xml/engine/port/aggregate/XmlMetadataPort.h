#pragma once

#include "xml/metadata/register/dto/XmlElementMetadataDto.h"

#include <vector>

namespace efs1::xml::engine::port::aggregate {

// How reading saves the element metadata of the report, one call per batch.
class XmlMetadataPort {
public:
    virtual ~XmlMetadataPort() = default;
    virtual void saveMetadata(std::vector<::xml::metadata::register_::dto::XmlElementMetadataDto> records) = 0;
};

}  // namespace efs1::xml::engine::port::aggregate
