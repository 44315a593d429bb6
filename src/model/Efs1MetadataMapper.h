#pragma once

#include <memory>

#include "model/DocumentElementMetadata.h"
#include "model/MetaRecord.h"

namespace mirt::model {

// An element of the report's positions into the line/path value that errors carry.
class Efs1MetadataMapper {
public:
    std::shared_ptr<const model::DocumentElementMetadataImpl> toCoreMetaData(const model::MetaRecord& element) const {
        if (!element) return nullptr;
        return std::make_shared<const model::DocumentElementMetadataImpl>(element);
    }
};

}  // namespace mirt::model
