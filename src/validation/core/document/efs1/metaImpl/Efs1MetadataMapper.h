#pragma once

#include <memory>

#include "validation/core/document/DocumentElementMetadata.h"
#include "validation/core/document/meta/MetaRecord.h"

namespace validation::engine::mapper::efs1 {

// A stored element-metadata record into the line/path value that errors carry.
class Efs1MetadataMapper {
public:
    std::shared_ptr<const core::document::DocumentElementMetadataImpl> toCoreMetaData(
        const core::document::meta::XmlElementMetadataDto* dto) const {
        if (!dto) return nullptr;
        return std::make_shared<const core::document::DocumentElementMetadataImpl>(
            dto->xmlLine, dto->xPath(),
            dto->xmlName ? std::optional<std::string>(dto->xmlName->str()) : std::nullopt);
    }
};

}  // namespace validation::engine::mapper::efs1
