#pragma once

#include <memory>

#include "validation/core/document/DocumentElementMetadata.h"
#include "validation/core/document/meta/MetaRecord.h"

namespace validation::engine::mapper::efs1 {

// An element of the report's positions into the line/path value that errors carry.
class Efs1MetadataMapper {
public:
    std::shared_ptr<const core::document::DocumentElementMetadataImpl> toCoreMetaData(
        const core::document::meta::MetaRecord& element) const {
        if (!element) return nullptr;
        return std::make_shared<const core::document::DocumentElementMetadataImpl>(element);
    }
};

}  // namespace validation::engine::mapper::efs1
